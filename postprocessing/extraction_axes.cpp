// The AXES block of the database extraction file: the axis systems and the
// vectors that angle figures refer to.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "postprocessing/put_texts.h"
#include "validation/value_check.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

// Squared lengths up to this are a zero vector; cosines from this on are not square.
constexpr double kZeroLength = 1e-10;
constexpr double kOrthogonalCosine = 0.001;

struct Vector3 {
    double x, y, z;
    double dot(const Vector3& other) const { return x * other.x + y * other.y + z * other.z; }
    double squared() const { return dot(*this); }
};

// Text to number; a text that is no number reads as 0. `scratch` holds the text
// for the reader, so that a row's numbers take no allocation.
double number(std::string_view text, std::string& scratch) {
    scratch.assign(text);
    return leadingReal(scratch);
}

Vector3 readVector(const FigureRows& rows, std::size_t x, std::size_t y, std::size_t z,
                   std::string& scratch) {
    const double first = number(rows.at(x), scratch);
    const double second = number(rows.at(y), scratch);
    return {first, second, number(rows.at(z), scratch)};
}

// One pass over the axis systems (axis system true) or the vectors, with the other
// menu's names looked up in `others`. False when the menu cannot be resolved.
bool writeAxisMenu(BlockContext& context, const Menu& axes, const NameRows& others,
                   bool axisSystem) {
    Conversion& conversion = context.conversion;
    FigureRows rows(context, axes);
    if (!rows.ok()) return false;

    // The first row named "Global" is reported before any row is written.
    const std::size_t name = rows.column("Name");
    const std::size_t origin = rows.column("Origin Node");
    if (name < axes.columns.size()) {
        std::size_t r = 0;
        std::size_t global = rows.rows();
        visitResolvedColumn(conversion, axes, name, [&](std::string_view text) {
            if (global == rows.rows() && r < rows.rows() && equalsNoCase(text, "Global")) global = r;
            ++r;
        });
        if (global < rows.rows())
            conversion.log.error(axes, static_cast<int>(global) + 1, "The name \"Global\" is not allowed.");
    }

    const std::size_t x1 = rows.column(axisSystem ? "X1" : "X");
    const std::size_t y1 = rows.column(axisSystem ? "Y1" : "Y");
    const std::size_t z1 = rows.column(axisSystem ? "Z1" : "Z");
    const std::size_t x2 = rows.column("X2");
    const std::size_t y2 = rows.column("Y2");
    const std::size_t z2 = rows.column("Z2");
    TextFile& out = context.out;
    std::string scratch;
    while (rows.next()) {
        const int row = static_cast<int>(rows.row()) + 1;
        const std::string_view axisName = rows.at(name);
        if (others.holds(conversion, axisName))
            conversion.log.error(axes, row,
                                 "You cannot define a Vector and an Axis System with the same name.");
        const Vector3 first = readVector(rows, x1, y1, z1, scratch);
        const bool firstZero = !(first.squared() > kZeroLength);
        if (firstZero)
            conversion.log.error(axes, row,
                                 axisSystem
                                     ? "All components of the x-axis vector are 0, which is invalid."
                                     : "All three components of the vector are 0, which is invalid.");
        if (!axisSystem) {
            putTexts(out, " AXIS=", axisName, "\n ", rows.at(origin));
            out.print(", %lg, %lg, %lg\n", first.x, first.y, first.z);
            continue;
        }
        const Vector3 second = readVector(rows, x2, y2, z2, scratch);
        const bool secondZero = !(second.squared() > kZeroLength);
        if (secondZero)
            conversion.log.error(axes, row,
                                 "All components of the y-axis vector are 0, which is invalid.");
        // Square means a cosine of the angle near 0, whatever the vectors' lengths; a
        // zero vector has been reported and has no angle.
        if (!firstZero && !secondZero) {
            const double cosine = first.dot(second) / std::sqrt(first.squared() * second.squared());
            if (std::fabs(cosine) >= kOrthogonalCosine)
                conversion.log.error(axes, row,
                                     "The x-axis and y-axis vectors specified are not orthogonal.");
        }
        putTexts(out, " AXIS=", axisName, "\n ", rows.at(origin));
        out.print(", %lg, %lg, %lg, %lg, %lg, %lg\n", first.x, first.y, first.z, second.x,
                  second.y, second.z);
    }
    return true;
}

}  // namespace

bool writeAxes(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* systems = context.menu(menu::kDefineAxisSystems);
    const Menu* vectors = context.menu(menu::kDefineVectors);
    const bool haveSystems = holdsData(conversion, systems);
    const bool haveVectors = holdsData(conversion, vectors);
    if (!haveSystems && !haveVectors) return true;
    context.out.print("\n*%s\n", "AXES");

    // Errors of the rows do not stop the printing; the block's result is whether
    // it logged any.
    const bool before = conversion.log.success();
    conversion.log.setSuccess(true);
    bool resolved = true;
    if (haveSystems) {
        NameRows vectorNames;
        vectorNames.build(conversion, vectors);
        resolved = writeAxisMenu(context, *systems, vectorNames, true);
    }
    if (resolved && haveVectors) {
        NameRows systemNames;
        systemNames.build(conversion, systems);
        resolved = writeAxisMenu(context, *vectors, systemNames, false);
    }
    const bool clean = conversion.log.success();
    conversion.log.setSuccess(before && clean);
    return resolved && clean;
}

}  // namespace kv3d::extraction
