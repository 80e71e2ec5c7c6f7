#include "parameter_study/study_file.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/text.h"
#include "catalogue/reader/import_access.h"
#include "catalogue/tables/ids.h"
#include "parameter_study/study_blocks.h"
#include "platform/platform.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace study = ids::parameter_study::menu;
namespace model_menu = ids::analysis::menu;
namespace study_column = ids::parameter_study::column;
namespace model_column = ids::analysis::column;

namespace {

// Where the model named in the study is, and where its keyword file goes.
struct ModelLocation {
    std::string name;      // as opened: the name given, ".kv3" added when it has no such extension
    std::string baseName;  // the name without its ".kv3"
    std::string guiPath;
    std::string keyPath;
};

bool isAbsolute(const std::string& name) {
    return (!name.empty() && platform::isSeparator(name[0])) ||
           (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])));
}

// The model locator: a name whose extension is ".kv3" in any letter case keeps it,
// any other gets ".kv3" added; an absolute name is used as it stands, any other is
// found in the study's folder.
ModelLocation locateModel(const std::string& name, const std::string& folder) {
    ModelLocation where;
    const std::size_t sep = name.find_last_of("/\\");
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && (sep == std::string::npos || dot > sep) &&
                              equalsNoCase(std::string_view(name).substr(dot), ".kv3");
    where.baseName = hasExtension ? name.substr(0, dot) : name;
    where.name = hasExtension ? name : name + ".kv3";
    const std::string prefix = isAbsolute(name) ? std::string() : folder + platform::separator();
    where.guiPath = prefix + where.name;
    where.keyPath = prefix + where.baseName + ".key";
    return where;
}

bool readsAsInteger(const std::string& text) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// Some row of the model's menu holds `value` in column `column` (any letter case)
// and, when `next` is given, exactly that text in the column after it.
bool modelMenuHasRow(Conversion& model, int menuId, std::size_t column, const std::string& value,
                     std::optional<std::string_view> next) {
    const Menu* menu = model.catalogue.findMenu(menuId);
    if (!holdsData(model, menu)) return false;
    std::string failure;
    if (!menuResolvesQuiet(model, *menu, failure)) return false;
    // Walked row by row from the cells: the model's menu is not copied.
    MenuRows rows(model, *menu, MenuRows::Checked{});
    while (rows.next())
        if (equalsNoCase(rows.at(column), value) && (!next || rows.at(column + 1) == *next)) return true;
    return false;
}

// The study's references checked against the model it holds; every failure is
// logged in the study's log.
bool checkModel(BlockContext& context, const std::string& riserSet) {
    Conversion& conversion = context.conversion;
    Conversion& model = *conversion.model;
    MessageLog& log = context.log();

    if (!equalsNoCase(riserSet, "ALL") &&
        !modelMenuHasRow(model, model_menu::kDefineElementSets, model_column::DefineElementSets::kSetName,
                         riserSet, std::nullopt)) {
        log.error(model.catalogue.findMenu(model_menu::kDefineElementSets),
                  "The specified Riser Element Set was not found in Kelvane model.");
        return false;
    }

    int parameters = 0;
    bool checked = true;
    MenuValues values;
    const Menu* mud = context.menu(study::kInputParameterMudDensity);
    if (holdsData(conversion, mud) && menuData(conversion, *mud, values)) {
        ++parameters;
        if (!modelMenuHasRow(model, model_menu::kInternalFluid_1093,
                             model_column::InternalFluid_1093::kSetName,
                             values.at(study_column::InputParameterMudDensity::kSetName, 0), std::nullopt)) {
            log.error(model.catalogue.findMenu(model_menu::kInternalFluid_1093),
                      "The Internal Fluid set specified is not in the Kelvane model.");
            checked = false;
        }
    }
    const Menu* offset = context.menu(study::kInputParameterOffset);
    if (holdsData(conversion, offset) && menuData(conversion, *offset, values) &&
        readsAsInteger(values.at(study_column::InputParameterOffset::kNodeOfApplication, 0))) {
        ++parameters;
        const std::string& node = values.at(study_column::InputParameterOffset::kNodeOfApplication, 0);
        // The offset node is moved in dof 2: by a constant or a vessel boundary.
        if (!modelMenuHasRow(model, model_menu::kBoundaryConstant, model_column::BoundaryConstant::kNode,
                             node, "2") &&
            !modelMenuHasRow(model, model_menu::kBoundaryVessel_1086,
                             model_column::BoundaryVessel_1086::kNode, node, "2")) {
            log.error(model.catalogue.findMenu(model_menu::kBoundaryConstant),
                      "The Offset Node of Application data is not correct in the Kelvane model.\n");
            checked = false;
        }
    }
    const Menu* tension = context.menu(study::kInputParameterTopTension);
    if (holdsData(conversion, tension) && menuData(conversion, *tension, values) &&
        readsAsInteger(values.at(study_column::InputParameterTopTension::kNodeOfApplication, 0))) {
        ++parameters;
        // The top tension is a constant point load in direction 1.
        if (!modelMenuHasRow(model, model_menu::kConstantLoadsPoint, model_column::ConstantLoadsPoint::kNode,
                             values.at(study_column::InputParameterTopTension::kNodeOfApplication, 0), "1")) {
            log.error(model.catalogue.findMenu(model_menu::kConstantLoadsPoint),
                      "The Top Tension Node of Application Data is incorrect in the Kelvane model.");
            checked = false;
        }
    }
    if (parameters == 0) {
        log.error("Data must be entered for at least one Parameter i.e. Offset, Internal Fluid or Top Tension.");
        return false;
    }
    return checked && log.success();
}

// Model preparation: finds and reads the model, checks the study against it and
// writes its keyword file. The model stays held for the blocks.
bool prepareModel(BlockContext& context, AnalysisInstaller installAnalysis, std::string& baseName,
                  std::string& riserSet) {
    Conversion& conversion = context.conversion;
    MessageLog& log = context.log();
    const Menu* modelMenu = context.menu(study::kKelvaneModel);
    if (!holdsData(conversion, modelMenu)) {
        log.error(modelMenu, "No values have been specified in 'Kelvane File'.");
        return false;
    }
    MenuValues values;
    if (!menuData(conversion, *modelMenu, values)) return false;
    riserSet = values.at(study_column::KelvaneModel::kRiserElementSet, 0);
    const ModelLocation where =
        locateModel(values.at(study_column::KelvaneModel::kKelvaneModelFile, 0), conversion.folder);
    const std::string& modelFolder = conversion.folder;
    if (!readAnalysisModel(conversion, where.guiPath, modelFolder, installAnalysis)) {
        log.error(modelMenu, format("Error : Unable to open Kelvane Model file '%s'.", where.name.c_str()));
        return false;
    }
    baseName = where.baseName;
    if (!checkModel(context, riserSet)) return false;

    bool created = false;
    std::vector<LoggedMessage> messages;
    std::string problem;
    const bool converted = writeAnalysisModelFile(conversion, where.keyPath, created, messages, problem);
    conversion.sideOutputs.push_back(SideOutput{where.keyPath, created, std::move(messages), std::move(problem)});
    if (!created) {
        log.error(modelMenu, format("Kelvane cannot create the file \"%s\".", where.keyPath.c_str()));
        return false;
    }
    if (!converted) {
        log.error(modelMenu, format("The model keyword file %s has errors.", where.keyPath.c_str()));
        return false;
    }
    return true;
}

}  // namespace

bool writeStudyBlocks(BlockContext& context, AnalysisInstaller installAnalysis) {
    std::string baseName;
    std::string riserSet;
    if (!prepareModel(context, installAnalysis, baseName, riserSet)) {
        releaseAnalysisModel(context.conversion);
        return false;
    }
    bool ok = writeStudyTitle(context);
    ok = writeStudyModel(context, baseName) && ok;
    ok = writeStudyRiser(context, riserSet) && ok;
    ok = writeStudyOffset(context) && ok;
    ok = writeStudyMudWeight(context) && ok;
    ok = writeStudyTopTension(context) && ok;
    ok = writeStudyPlots(context) && ok;
    releaseAnalysisModel(context.conversion);
    return ok;
}

bool convertStudyImport(Conversion& conversion) {
    setConversionMenus(conversion, conversion.catalogue.menus());
    const Menu* legacy = conversion.catalogue.findMenu(study::kKelvane3DModel);
    bool ok = true;
    if (holdsData(conversion, legacy)) {
        MenuValues values;
        if (menuData(conversion, *legacy, values)) {
            setImportCell(conversion, study::kKelvaneModel, "Kelvane Model File",
                          values.at(study_column::Kelvane3DModel::kKelvane3DModelFile, 0));
            setImportCell(conversion, study::kKelvaneModel, "Riser Element Set",
                          values.at(study_column::Kelvane3DModel::kRiserElementSet, 0));
            emptyMenu(conversion, *legacy);
        } else {
            ok = false;
        }
    }
    equaliseRowCounts(conversion);
    return ok;
}

}  // namespace kv3d
