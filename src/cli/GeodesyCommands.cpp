#include <memory>

#include "cli/Commands.hpp"
#include "core/common/Angle.hpp"
#include "core/common/NumberText.hpp"
#include "core/geodesy/Zone.hpp"

namespace zelkano::cli {

Action DefineZone(CLI::App& command) {
    struct Options {
        int zoneWidth = 0;
        std::string lowerLeft, lowerRight;
    };
    auto o = std::make_shared<Options>();
    command.add_option("--zone-width", o->zoneWidth, "zone width in degrees")
        ->required()
        ->check(CLI::IsMember({3, 6}));
    command.add_option("L1", o->lowerLeft, "longitude of the lower-left corner (DMS value, 103.3 = 103°30′)")
        ->required();
    command.add_option("L2", o->lowerRight, "longitude of the lower-right corner (DMS value)")->required();
    command.footer("Prints for each corner, lower-left first, its zone (带号), central meridian "
                   "(中央子午线经度) and position (位于) as the window shows them.");
    return [o](const CliContext& context) {
        const std::pair<const char*, const std::string*> corners[] = {{"左下", &o->lowerLeft},
                                                                      {"右下", &o->lowerRight}};
        for (const auto& [row, text] : corners) {
            const ZoneResult zone = ZoneOf(DmsToDegree(LeadingNumber(*text)), o->zoneWidth);
            context.out << row << " 带号=" << GeneralText(static_cast<double>(zone.zone)) << '\n'
                        << row << " 中央子午线经度=" << GeneralText(static_cast<double>(zone.centralMeridian)) << '\n'
                        << row << " 位于=" << zone.PositionText() << '\n';
        }
    };
}

}  // namespace zelkano::cli
