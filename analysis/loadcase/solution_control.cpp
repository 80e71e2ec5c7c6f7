/*
 * Prints the blocks that steer the solver: the time axis, the integration scheme and several small
 * tables. The time writer does the most work, since it chooses between two menus, checks the
 * times, places the Re output line inside its block and then opens the ramp block from the same
 * menu values. Most of the small writers hand a menu id and a keyword to a shared printer. The
 * kind of analysis decides which blocks appear, and a block that does not apply counts as success.
 */
#include "analysis/loadcase/solution_control.h"

#include <cstdlib>
#include <string>

#include "analysis/loadcase/analysis_kind.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

using namespace ids::analysis;

namespace fixed = column::TimeFixed;
namespace variable = column::TimeVariable;
namespace clashing = column::ClashingSolutionParameters;

// A whole text read as a decimal number: the empty text reads as 0; false when
// there is no number or anything is left after it.
bool wholeNumber(const std::string& text, double& value) {
    // The empty text needs its own branch, because strtod finds no number in it and the test at
    // the end would refuse it.
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The first test catches text without any number, the second anything left over: "0.1" passes,
    // while "0.1s" and "abc" fail. Leading blanks are skipped by strtod, but a trailing blank
    // counts as a remainder.
    return end != text.c_str() && *end == '\0';
}

// The Re output line inside TIME (menu "Re Output"): the coefficient output window.
// Its result does not change the TIME block's.
bool printReOutput(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menu::kReOutput);
    if (!holdsData(conversion, menu) || isFrequencyDomain(conversion)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    if (!checkStartEnd(conversion, 0, 1, *menu)) return false;
    // This only warns; the window is printed for an analysis that is not dynamic as well.
    if (!isDynamicAnalysis(conversion))
        conversion.log.warning(*menu, "Re Output data is only relevant for dynamic analysis.\n");
    context.out.print(" %s, %s\n", values.at(column::ReOutput::kCoefficientOutputStartTime, 0).c_str(),
                      values.at(column::ReOutput::kCoefficientOutputFinishTime, 0).c_str());
    return true;
}

}  // namespace

bool writeTime(BlockContext& context) {
    Conversion& conversion = context.conversion;
    if (isFrequencyDomain(conversion)) return true;
    // Any setting other than the variable one selects the fixed-step menu, and the same flag later
    // selects the layout of the lines.
    const bool variableSteps =
        context.option(option::kTime) == value::Time::kVariable;
    const Menu* menu = context.menu(variableSteps ? menu::kTimeVariable : menu::kTimeFixed);
    if (!holdsData(conversion, menu)) {
        conversion.log.error(menu, dataRequiredText(conversion));
        return false;
    }
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    // Both checks on the menu come before the keyword, so a failure here leaves no TIME block
    // behind.
    if (!checkStartEnd(conversion, 0, 1, *menu)) return false;

    TextFile& out = context.out;
    out.print("\n*%s\n", "TIME");
    // The ramp columns are looked up per menu. These two start at the fixed-step positions and are
    // switched in the variable branch, so the ramp code at the end reads the right cells whichever
    // menu was loaded.
    std::size_t rampType = fixed::kRampType;
    std::size_t rampTime = fixed::kRampTime;
    if (!variableSteps) {
        out.put(" STEP=FIXED\n");
        double start = 0.0, finish = 0.0, step = 0.0;
        // The step has to fit into the analysis at least once: 0 to 10 with step 0.1 passes as 10
        // >= 0.1, while step 20 is refused. An empty start reads as 0. The comparison is negated
        // so that a NaN, which fails every comparison, is refused as well.
        if (!wholeNumber(values.at(fixed::kStartTime, 0), start) ||
            !wholeNumber(values.at(fixed::kFinishTime, 0), finish) ||
            !wholeNumber(values.at(fixed::kTimeStep, 0), step) || !(finish - start >= step)) {
            conversion.log.error(*menu, "Timestep must be less than or equal Finish Time - Start Time");
            return false;
        }
        out.print(" %s, %s, %s, %s\n", values.at(fixed::kStartTime, 0).c_str(),
                  values.at(fixed::kFinishTime, 0).c_str(), values.at(fixed::kTimeStep, 0).c_str(),
                  values.at(fixed::kRampTime, 0).c_str());
    } else {
        rampType = variable::kRampType;
        rampTime = variable::kRampTime;
        out.put(" STEP=VARIABLE\n");
        out.print(" %s, %s, %s\n", values.at(variable::kStartTime, 0).c_str(),
                  values.at(variable::kFinishTime, 0).c_str(), values.at(variable::kRampTime, 0).c_str());
        // The variable form needs this second line for its step limits; the fixed form carries its
        // single step on the first line, between finish time and ramp time.
        out.print(" %s, %s, %s, %s\n", values.at(variable::kSuggestedTimeStep, 0).c_str(),
                  values.at(variable::kMinimumTimeStep, 0).c_str(), values.at(variable::kMaximumTimeStep, 0).c_str(),
                  values.at(variable::kStepLength, 0).c_str());
    }
    // It has to run before the RAMP keyword is printed, since its line belongs to the TIME block
    // still open here.
    printReOutput(context);
    // The warning changes nothing in the output; the ramp time has already been printed and the
    // RAMP block follows as usual.
    if (!values.at(rampTime, 0).empty() && isStaticAnalysis(conversion))
        conversion.log.warning(*menu,
                               "Specifying a ramp in a static anlysis has no effect. Loads will be "
                               "ramped on over the whole analysis");
    out.print("\n*%s\n", "RAMP");
    // Only a capital N at the start gives the nonlinear ramp, so "Nonlinear" does, while "Linear"
    // and an empty cell both give the linear one.
    out.put(values.at(rampType, 0).starts_with('N') ? " TYPE=NONLINEAR\n" : " TYPE=LINEAR\n");
    return true;
}

bool writeTimeStepping(BlockContext& context) {
    Conversion& conversion = context.conversion;
    if (!isDynamicAnalysis(conversion)) return true;
    // Hilber-Hughes is the fallback for every setting but generalised alpha. The flag picks both
    // the TYPE word and the parameter menu, which keeps the two in step.
    const bool alpha =
        context.option(option::kTimeStepping) == value::TimeStepping::kGeneralisedAlpha;
    context.out.print("\n*%s\n", "TIME STEPPING");
    context.out.put(alpha ? " TYPE=GENERALISED ALPHA\n" : " TYPE=HILBER-HUGHES\n");
    const Menu* parameters = context.menu(alpha ? menu::kTimeSteppingGeneralisedAlpha
                                                : menu::kTimeSteppingHilberHughes);
    // The parameters are optional: without them the keyword and TYPE line stand alone, and that is
    // a success.
    if (!holdsData(conversion, parameters)) return true;
    return printRows(conversion, context.out, nullptr, *parameters);
}

bool writeIntegration(BlockContext& context) {
    return writeOptionalBlock(context, menu::kIntegration, "INTEGRATION");
}

bool writePrint(BlockContext& context) {
    if (isFrequencyDomain(context.conversion)) return true;
    return writeOptionalBlock(context, menu::kPrint, "PRINT");
}

bool writeTolerance(BlockContext& context) {
    // Both menus print under the same keyword, so the choice of id is the one difference between
    // the analysis kinds, and the menu not chosen is not looked at.
    const int id = isFrequencyDomain(context.conversion) ? menu::kFrequencyDomainTolerance
                                                         : menu::kTolerance_1155;
    return writeOptionalBlock(context, id, "TOLERANCE");
}

bool writeNonlinearStatic(BlockContext& context) {
    return writeOptionalBlock(context, menu::kNonlinearStatic_1201, "NONLINEAR STATIC");
}

bool writeClashingSolution(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menu::kClashingSolutionParameters);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    TextFile& out = context.out;
    out.print("\n*%s\n", "CLASHING SOLUTION");
    out.print(" %s", values.at(clashing::kAxisSystem, 0).c_str());
    const std::string& output = values.at(clashing::kOutputFile, 0);
    // The output cell is added only when it contains "YES" in capitals, and then as its whole
    // text. Otherwise the line ends after the axis system, without a comma.
    if (output.find("YES") != std::string::npos) out.print(", %s", output.c_str());
    out.put("\n");
    out.print(" %s, %s, %s, %s\n", values.at(clashing::kMaximumTimeStep, 0).c_str(),
              values.at(clashing::kThresholdClearance, 0).c_str(), values.at(clashing::kContactRamp, 0).c_str(),
              values.at(clashing::kSuccessiveSolutions, 0).c_str());
    return true;
}

bool writeConstraint(BlockContext& context) {
    return writeOptionalBlock(context, menu::kConstraints, "CONSTRAINT");
}

}  // namespace kv3d
