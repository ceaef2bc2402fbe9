#include <iostream>

#include "cli/CliSupport.hpp"

#include "core/common/OutputFile.hpp"

int main(int argc, char** argv) {
    zelkano::InstallInterruptCleanup();
    return zelkano::cli::Run(argc, argv, std::cout, std::cerr);
}
