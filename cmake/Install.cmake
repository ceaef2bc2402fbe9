# Installing: the two programs into bin/, their data files into share/zelkano/ (where they look
# when nothing lies beside the program), the desktop entry and the icon. CPack makes a Debian
# package of the same (scripts/package.sh, configured for /usr); its dependencies are the runtime
# libraries the programs link, found by dpkg-shlibdeps, plus Qt's Chinese texts and a Chinese font.
install(FILES ${PROJECT_SOURCE_DIR}/data/F2J.txt ${PROJECT_SOURCE_DIR}/data/FJZH.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zelkano)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/zelkano.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/zelkano.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME zelkano)
set(CPACK_PACKAGE_VENDOR "Zelkano")
set(CPACK_PACKAGE_CONTACT "Zelkano <zelkano@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop toolbox for land surveyors (total-station data, coordinates, DXF checks)")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zelkano)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_GENERATOR DEB)
include(CPack)
