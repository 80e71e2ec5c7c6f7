#include "modes/modes_file.h"

#include <cctype>
#include <string>

#include "base/text.h"
#include "modes/mode_selections.h"
#include "platform/text_file.h"
#include "writer_common/comment_lines.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"
#include "writer_common/mode_ranges.h"

namespace kv3d {

using namespace ids::modes;

namespace {

// Every character a blank, a comma, a hyphen or a digit.
bool isModeList(const std::string& text) {
    for (unsigned char c : text)
        if (c != ' ' && c != ',' && c != '-' && !std::isdigit(c)) return false;
    return true;
}

// The leading digits of a text as a number; 0 when it starts with none.
int leadingNumber(const std::string& text) {
    long long n = 0;
    for (unsigned char c : text) {
        if (!std::isdigit(c)) break;
        n = n * 10 + (c - '0');
        if (n > 2147483647) return 2147483647;
    }
    return static_cast<int>(n);
}

}  // namespace

bool writeModesBlocks(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    conversion.restart = holdsData(conversion, context.menu(menu::kRestart));

    bool ok = writeCommentBlock(conversion, out, menu::kQAInformationSpecify, menu::kQACommentsSpecify);

    out.print("\n%s\n", "$MODEL");
    const Menu* sets = context.menu(menu::kDefineElementSets);
    if (holdsData(conversion, sets)) {
        out.print("\n*%s\n", "ELEMENT SETS");
        ok = printElementSetBlock(conversion, out, *sets) && ok;
    }

    out.print("\n%s\n", "$LOAD CASE");
    ok = runBlocks(context, {writeModesName, writeModesDisplaced, writeModesEigenpairs, writeModesFriction,
                             writeModesOutputOptions, writeModesStressProperties, writeModesRiserType}) &&
         ok;

    if (context.option(option::kModesRepeatRunOptions) == value::ModesRepeatRunOptions::kRepeatRun)
        out.print("\n*%s\n", "REPEAT\n");

    // Only the replacements count: a failed inclusion or exclusion leaves the
    // result as it is.
    if (isSteelCatenaryRiser(context)) {
        writeScrIncludeModes(context);
        writeScrExcludeModes(context);
    } else {
        writeTtrIncludeModes(context);
        writeTtrExcludeModes(context);
    }
    return writeReplaceModes(context) && ok;
}

bool writeModesName(BlockContext& context) {
    return writeBlockOrError(context, menu::kTitleSpecify, "NAME", dataRequiredText(context.conversion));
}

bool writeModesDisplaced(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* restart = context.menu(menu::kRestart);
    if (!holdsData(conversion, restart)) {
        context.log().error(restart, "A restart file name must be specified");
        return false;
    }
    MenuValues values;
    if (!menuData(conversion, *restart, values)) return false;
    context.out.print("\n*%s\n", "DISPLACED");
    context.out.print(" LAST=\"%s\"\n", values.at(column::Restart::kRestartFileName, 0).c_str());
    return true;
}

bool writeModesEigenpairs(BlockContext& context) {
    return writeBlockOrError(context, menu::kEigenpairs, "EIGENPAIRS", dataRequiredText(context.conversion));
}

bool writeModesFriction(BlockContext& context) {
    return writeOptionalBlock(context, menu::kSeabedFriction, "FRICTION");
}

bool writeModesOutputOptions(BlockContext& context) {
    namespace output = column::OutputOptionsSpecify;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* options = context.menu(menu::kOutputOptionsSpecify);
    if (!holdsData(conversion, options)) return true;
    MenuValues values;
    MenuValues eigen;
    if (!menuData(conversion, *options, values)) return false;
    if (!menuData(conversion, *context.menu(menu::kEigenpairs), eigen)) return false;

    out.print("\n*%s\n", "OUTPUT OPTIONS");
    // Columns: eigenpairs, static solution, set name, scale factor.
    const std::string& setName = values.at(output::kSetName, 0);
    if (setName.empty()) {
        context.log().error(options,
                            "The specified set must be defined in the \"Define Element Sets\" menu");
        return false;
    }
    out.print(" SET=%s\n", setName.c_str());
    out.print(" FACTOR=%s\n", values.at(output::kScaleFactorForStressOutput, 0).c_str());
    if (equalsNoCase(values.at(output::kStaticSolution, 0), "Yes")) out.put(" 0\n");

    const std::string& pairs = values.at(output::kEigenpairs, 0);
    const bool all = equalsNoCase(pairs, "ALL");
    if (!all && !isModeList(pairs)) {
        context.log().error(options,
                            "\"Eigenpairs\" must either be blank, \"All\" or a valid integer range.\n");
        return false;
    }
    bool ok = true;
    if (all) {
        out.print(" GEN=1, %s", eigen.at(column::Eigenpairs::kNoOfEigenpairs, 0).c_str());
    } else if (!pairs.empty()) {
        ok = printModeRanges(conversion, out, pairs, *options, 1);
    }
    // One line end after the selection, whether the range printer left a line open
    // or not.
    if (conversion.writer.sets.lineOpen) endItemLine(conversion, out);
    else out.put("\n");
    return ok;
}

bool writeModesStressProperties(BlockContext& context) {
    namespace stress = column::PropertiesStress;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* properties = context.menu(menu::kPropertiesStress);
    if (!holdsData(conversion, properties)) return true;
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows values(conversion, *properties);
    if (!values.ok()) return false;
    out.print("\n*%s\n", "PROPERTIES");
    // Columns: set name, Do, Di, A, Iyy, Izz ("Iyy" when it is the same).
    while (values.next()) {
        out.put(" SET=");
        out.put(values.at(stress::kSetName));
        out.put("\n ");
        for (const std::size_t c : {stress::kDo, stress::kDi, stress::kA, stress::kIyy}) {
            out.put(values.at(c));
            out.put(", ");
        }
        const std::string_view izz = values.at(stress::kIzz);
        out.put(equalsNoCase(izz, "Iyy") ? values.at(stress::kIyy) : izz);
        out.put('\n');
    }
    return true;
}

bool writeModesRiserType(BlockContext& context) {
    namespace vivColumn = column::VIVDataSpecify_5005;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* viv = context.menu(menu::kVIVDataSpecify_5005);
    if (!holdsData(conversion, viv)) return true;
    MenuValues values;
    if (!menuData(conversion, *viv, values)) return false;

    const bool scr = isSteelCatenaryRiser(context);
    std::string vivModes;
    if (scr) {
        vivModes = "IN-PLANE";
        const Menu* scrModes = context.menu(menu::kVIVDataSCRModes);
        if (holdsData(conversion, scrModes)) {
            MenuValues modes;
            if (!menuData(conversion, *scrModes, modes)) return false;
            vivModes = modes.at(column::VIVDataSCRModes::kModesForVIVAnalysis, 0);
        }
    }

    out.print("\n*%s\n", "RISER TYPE");
    out.print(" TYPE=%s", scr ? "SCR" : "TTR");
    if (scr && !vivModes.empty()) out.print(", VIV=%s\n", vivModes.c_str());
    else out.put("\n");
    // Columns: number of modes, number of segments, set name, damping ratio.
    const std::string& setName = values.at(vivColumn::kSetName, 0);
    if (!setName.empty()) out.print(" SET=%s\n", setName.c_str());
    out.print(" %s, %d", values.at(vivColumn::kNoOfSegments, 0).c_str(),
              leadingNumber(values.at(vivColumn::kNoOfModes, 0)));
    // Any damping ratio given is written (0.1 and 1E-2 as well as 0.05).
    const std::string& damping = values.at(vivColumn::kShear7DampingRatio, 0);
    if (!damping.empty()) out.print(", %s\n", damping.c_str());
    else out.put("\n");
    return true;
}

}  // namespace kv3d
