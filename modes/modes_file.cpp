/*
 * Writes the body of the modes keyword file: comment lines, element sets, then the load case with
 * its run settings and mode selections. writeModesBlocks fixes the order and gathers one success
 * flag, while each block writer fetches its own menus from the context and prints straight to the
 * output. Mandatory blocks log an error when their menu holds no data; optional ones print nothing
 * and succeed. Several writers use only the first row of their menu. A failing block does not keep
 * the later steps of writeModesBlocks from running.
 */
#include "modes/modes_file.h"

#include <cctype>
#include <string>
#include <string_view>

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
bool isModeList(std::string_view text) {
    // Only the characters are checked, not their arrangement: "1-5, 8" passes, and so do "5-" and
    // the empty text, while "1;5" fails. The unsigned char matters because std::isdigit is
    // undefined for negative values.
    for (unsigned char c : text)
        if (c != ' ' && c != ',' && c != '-' && !std::isdigit(c)) return false;
    return true;
}

// The leading digits of a text as a number; 0 when it starts with none.
int leadingNumber(std::string_view text) {
    // The wider type leaves room for one more digit before the limit is tested, so the
    // multiplication cannot overflow. "20 modes" gives 20, " 5" gives 0 because of its leading
    // blank, and "99999999999" is held at 2147483647.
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
    // Taken from the same menu that writeModesDisplaced requires, and set before the first block
    // is printed.
    conversion.restart = holdsData(conversion, context.menu(menu::kRestart));

    bool ok = writeCommentBlock(conversion, out, menu::kQAInformationSpecify, menu::kQACommentsSpecify);

    out.print("\n%s\n", "$MODEL");
    const Menu* sets = context.menu(menu::kDefineElementSets);
    if (holdsData(conversion, sets)) {
        out.print("\n*%s\n", "ELEMENT SETS");
        ok = printElementSetBlock(conversion, out, *sets) && ok;
    }

    out.print("\n%s\n", "$LOAD CASE");
    // The call stands left of && so that the load case is written even when the comments or
    // element sets failed.
    ok = runBlocks(context, {writeModesName, writeModesDisplaced, writeModesEigenpairs, writeModesFriction,
                             writeModesOutputOptions, writeModesStressProperties, writeModesRiserType}) &&
         ok;

    // The line end inside the argument adds to the one in the format, leaving an empty line after
    // "*REPEAT".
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
    // Called first in the expression, so the replacements are written even when an earlier block
    // failed.
    return writeReplaceModes(context) && ok;
}

bool writeModesName(BlockContext& context) {
    return writeBlockOrError(context, menu::kTitleSpecify, "NAME", dataRequiredText(context.conversion));
}

bool writeModesDisplaced(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* restart = context.menu(menu::kRestart);
    // Checked before the header is printed, so a missing restart file gives an error message and
    // no DISPLACED block.
    if (!holdsData(conversion, restart)) {
        context.log().error(restart, "A restart file name must be specified");
        return false;
    }
    MenuRows values(conversion, *restart);
    if (!values.ok()) return false;
    // The row reader starts before the first row, so next() has to come before at(). Further rows
    // of the menu are not used.
    values.next();  // the first row
    context.out.print("\n*%s\n", "DISPLACED");
    context.out.put(" LAST=\"");
    context.out.put(values.at(column::Restart::kRestartFileName));
    context.out.put("\"\n");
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
    // Both menus are checked before anything is printed; their first rows are read.
    MenuRows values(conversion, *options);
    if (!values.ok()) return false;
    MenuRows eigen(conversion, *context.menu(menu::kEigenpairs));
    if (!eigen.ok()) return false;
    values.next();
    eigen.next();

    out.print("\n*%s\n", "OUTPUT OPTIONS");
    // Columns: eigenpairs, static solution, set name, scale factor.
    const std::string_view setName = values.at(output::kSetName);
    // The header is already printed at this point, so a failure here or at the eigenpairs check
    // below ends the block early but keeps what was written.
    if (setName.empty()) {
        context.log().error(options,
                            "The specified set must be defined in the \"Define Element Sets\" menu");
        return false;
    }
    out.put(" SET=");
    out.put(setName);
    out.put("\n FACTOR=");
    out.put(values.at(output::kScaleFactorForStressOutput));
    out.put('\n');
    if (equalsNoCase(values.at(output::kStaticSolution), "Yes")) out.put(" 0\n");

    // The cell has three accepted forms. "All" in any letter case becomes " GEN=1, 10" when the
    // Eigenpairs menu asks for 10; a list such as "1-5, 8" goes to printModeRanges; a blank cell
    // passes isModeList and prints no selection.
    const std::string_view pairs = values.at(output::kEigenpairs);
    const bool all = equalsNoCase(pairs, "ALL");
    if (!all && !isModeList(pairs)) {
        context.log().error(options,
                            "\"Eigenpairs\" must either be blank, \"All\" or a valid integer range.\n");
        return false;
    }
    bool ok = true;
    if (all) {
        out.put(" GEN=1, ");
        out.put(eigen.at(column::Eigenpairs::kNoOfEigenpairs));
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
        // Each of the four values is followed by a comma, so Izz can be added directly after the
        // loop. Cells 0.5, 0.4, 0.07, 0.002 and "Iyy" give " 0.5, 0.4, 0.07, 0.002, 0.002".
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
    MenuRows values(conversion, *viv);
    if (!values.ok()) return false;
    values.next();  // the first row

    const bool scr = isSteelCatenaryRiser(context);
    // An owned string, because it is printed through %s, which needs a terminating NUL that a
    // string_view does not promise.
    std::string vivModes;
    if (scr) {
        // The default holds only while the SCR modes menu has no data. A blank cell in that menu
        // replaces it with the empty text, and the VIV entry is then left out of the TYPE line.
        vivModes = "IN-PLANE";
        const Menu* scrModes = context.menu(menu::kVIVDataSCRModes);
        if (holdsData(conversion, scrModes)) {
            MenuRows modes(conversion, *scrModes);
            // This menu is read before the header is printed, so a failure here leaves no partial
            // block.
            if (!modes.ok()) return false;
            modes.next();
            vivModes = modes.at(column::VIVDataSCRModes::kModesForVIVAnalysis);
        }
    }

    out.print("\n*%s\n", "RISER TYPE");
    out.print(" TYPE=%s", scr ? "SCR" : "TTR");
    if (scr && !vivModes.empty()) out.print(", VIV=%s\n", vivModes.c_str());
    else out.put("\n");
    // Columns: number of modes, number of segments, set name, damping ratio.
    const std::string_view setName = values.at(vivColumn::kSetName);
    if (!setName.empty()) {
        out.put(" SET=");
        out.put(setName);
        out.put('\n');
    }
    // The order differs from the menu's: segments come before modes. 100 segments, 20 modes and a
    // ratio of 0.05 give " 100, 20, 0.05"; a blank mode count is written as 0, and a blank ratio
    // drops its comma too.
    out.put(' ');
    out.put(values.at(vivColumn::kNoOfSegments));
    out.print(", %d", leadingNumber(values.at(vivColumn::kNoOfModes)));
    // Any damping ratio given is written (0.1 and 1E-2 as well as 0.05).
    const std::string_view damping = values.at(vivColumn::kShear7DampingRatio);
    if (!damping.empty()) {
        out.put(", ");
        out.put(damping);
    }
    out.put('\n');
    return true;
}

}  // namespace kv3d
