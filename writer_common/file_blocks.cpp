// Floating-body data files: body lookups, the body-file copier and the file-block
// writer.
#include "writer_common/file_blocks.h"

#include <optional>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/data_files.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// Copy rule of the bodies' files: a blank or "C" keeps a line as it is.
constexpr CopyRule kBodyFileRule{.keep = " C", .trailer = "\n"};
// The file blocks' rule: the same, and a line starting with "P" gets two blanks.
constexpr CopyRule kFileBlockRule{.keep = " C", .indentTwice = 'P', .trailer = "\n"};

// Adds the non-empty names of one column in upper case, so lookups must fold their key the same
// way. A column the menu lacks, or one that cannot be resolved, adds nothing.
void addColumn(Conversion& conversion, const Menu& menu, std::size_t column,
               std::unordered_set<std::string>& names) {
    if (column >= menu.columns.size()) return;
    const std::optional<ValueList> values = resolveColumn(conversion, menu, column);
    if (!values) return;
    for (const std::string& name : *values)
        if (!name.empty()) names.insert(toUpper(name));
}

// The menus of the file blocks name the floating body in the same column (the
// file, in the last column, is found by position).
constexpr std::size_t kBodyColumn = column::CharacteristicsForceRAOFile_1209::kFloatingBody;
static_assert(column::CharacteristicsWindForceCoefficientsFile_1210::kFloatingBody == kBodyColumn &&
              column::CharacteristicsCurrentForceCoefficientsFile_1211::kFloatingBody == kBodyColumn &&
              column::CharacteristicsQTFCoefficientsFile_1212::kFloatingBody == kBodyColumn &&
              column::CharacteristicsQTFCalibrationCoefficientsFile::kFloatingBody == kBodyColumn &&
              column::ViscousDragViscousDragCoefficientsFile_1217::kFloatingBody == kBodyColumn);

}  // namespace

bool FloatingBodies::defined(std::string_view name) {
    if (!bodiesRead_) {
        bodiesRead_ = true;
        const Menu* menu = findMenu(conversion_, menu::kBodyFrequencyIndependentInertia_1205);
        if (holdsData(conversion_, menu))
            addColumn(conversion_, *menu, column::BodyFrequencyIndependentInertia_1205::kFloatingBody,
                      bodies_);
    }
    return bodies_.count(toUpper(name)) > 0;
}

bool FloatingBodies::hasWamitFiles(std::string_view name) {
    if (!wamitRead_) {
        wamitRead_ = true;
        const Menu* menu = findMenu(conversion_, menu::kWAMITWAMITOutputFiles);
        if (holdsData(conversion_, menu)) {
            addColumn(conversion_, *menu, column::WAMITWAMITOutputFiles::kFloatingBody1, wamit_);
            addColumn(conversion_, *menu, column::WAMITWAMITOutputFiles::kFloatingBody2, wamit_);
        }
    }
    return wamit_.count(toUpper(name)) > 0;
}

// Copies one body's file into the output, returning false when it cannot be opened. The failure is
// logged only if logFailure is set, so a caller can turn the message off. The DataFile closes
// itself on return.
bool copyBodyFile(BlockContext& context, std::string_view name, const Menu* menu,
                  bool logFailure) {
    DataFile file;
    if (!file.open(context.conversion, dataFilePath(context.folder, name))) {
        if (logFailure)
            context.log().error(menu, format("Can't open the file \"%s\".", std::string(name).c_str()));
        return false;
    }
    // A line such as "12 3" comes out as " 12 3", and the rule's trailer adds a line end after the
    // last line, even for an empty file.
    copyDataLines(file, context.out, kBodyFileRule);
    return true;
}

bool writeFileBlock(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const BlockArguments& arguments = context.arguments;
    const Menu* menu = context.menu(arguments.menuId);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;

    const bool viscousDrag = menu->id == menu::kViscousDragViscousDragCoefficientsFile_1217;
    const bool forceRao = menu->id == menu::kCharacteristicsForceRAOFile_1209;
    const std::size_t fileColumn = menu->columns.size() - 1;
    FloatingBodies bodies(conversion);
    bool headerPrinted = false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& body = values.at(kBodyColumn, r);
        const std::string path = dataFilePath(context.folder, values.at(fileColumn, r));
        if (!dataFileExists(path)) {
            context.log().error(*menu, format("The file \"%s\" cannot be found.", path.c_str()));
            return false;
        }
        if (!bodies.defined(body)) {
            context.log().error(
                *menu, format("The floating body \"%s\" has not been correctly defined in the Body "
                              "section menus.",
                              body.c_str()));
            return false;
        }
        if (arguments.wamit && bodies.hasWamitFiles(body)) {
            context.log().warning(
                *menu, format("Data for the floating body \"%s\" is being ignored because WAMIT "
                              "files have been specified for it.",
                              body.c_str()));
            continue;
        }
        if (!headerPrinted && arguments.keyword) out.print("\n*%s\n", arguments.keyword);
        headerPrinted = true;
        out.print(" FLOATING BODY=%s\n", body.c_str());
        if (viscousDrag) {
            out.print(" TYPE=MATRIX\n");
            out.print(
                " %s\n",
                values.at(column::ViscousDragViscousDragCoefficientsFile_1217::kVelocityType, r).c_str());
        } else if (forceRao) {
            const std::string& position = values.at(column::CharacteristicsForceRAOFile_1209::kPosition, r);
            out.print(" %s\n", position.c_str());
            if (equalsNoCase(position, "POSITION=MEAN"))
                out.print(" TIMESTEPS=%s\n",
                          values.at(column::CharacteristicsForceRAOFile_1209::kNoOfTimesteps, r).c_str());
        }
        DataFile file;
        if (!file.open(conversion, path)) {
            context.log().error(*menu, format("Can't open the file \"%s\".", path.c_str()));
            return false;
        }
        copyDataLines(file, out, kFileBlockRule);
    }
    return true;
}

}  // namespace kv3d
