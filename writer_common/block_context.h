// The one shape of every keyword block writer: a function of a BlockContext that
// prints its block and returns whether it succeeded. The context carries the
// conversion, the output, the input's folder and the fixed inputs of the table
// row that called it; a writer that serves several rows (file blocks, coefficient
// files) reads its keyword, menu and column from the row's arguments.
//
// Conditions are data too: a row or an output holds when its option has (or, with
// `negate`, has not) the given value, or when its named predicate says so.
#pragma once

#include <initializer_list>
#include <string>

#include "conversion/conversion.h"

namespace kv3d {

class TextFile;

// Fixed inputs of a writer that serves several rows.
struct BlockArguments {
    const char* keyword = nullptr;  // block keyword the writer prints
    int menuId = 0;                 // menu it reads
    const char* column = nullptr;   // column naming a data file
    bool wamit = false;             // file blocks: the WAMIT flag of the block
};

struct BlockContext {
    Conversion& conversion;
    TextFile& out;
    const std::string& folder;            // the input's folder
    const BlockArguments& arguments = kNoArguments;

    static const BlockArguments kNoArguments;

    MessageLog& log() const { return conversion.log; }
    const Catalogue& catalogue() const { return conversion.catalogue; }
    int option(int id) const { return conversion.catalogue.optionValue(id); }
    // The menu with this id in the installed catalogue, null when absent.
    const Menu* menu(int id) const { return conversion.catalogue.findMenu(id); }
    // The same context for a row with other fixed inputs.
    BlockContext with(const BlockArguments& rowArguments) const {
        return BlockContext{conversion, out, folder, rowArguments};
    }
};

inline const BlockArguments BlockContext::kNoArguments{};

using BlockWriter = bool (*)(BlockContext&);

// Runs the writers in order and returns the conjunction of their results: a false
// result never stops the writers after it.
inline bool runBlocks(BlockContext& context, std::initializer_list<BlockWriter> writers) {
    bool ok = true;
    for (BlockWriter write : writers) ok = write(context) && ok;
    return ok;
}

// When a table row is called (or an output written).
struct Condition {
    using Predicate = bool (*)(const Conversion&);

    int option = 0;          // 0: no option test
    int value = 0;           // the option's value that makes the condition hold
    bool negate = false;     // hold when the test fails instead
    Predicate predicate = nullptr;  // tested instead of an option when set

    bool holds(const Conversion& conversion) const {
        bool result = true;
        if (predicate) result = predicate(conversion);
        else if (option != 0) result = conversion.catalogue.optionValue(option) == value;
        return negate ? !result : result;
    }
};

inline constexpr Condition kAlways{};
constexpr Condition optionIs(int option, int value) { return {option, value, false, nullptr}; }
constexpr Condition optionIsNot(int option, int value) { return {option, value, true, nullptr}; }
constexpr Condition when(Condition::Predicate predicate) { return {0, 0, false, predicate}; }
constexpr Condition unless(Condition::Predicate predicate) { return {0, 0, true, predicate}; }

}  // namespace kv3d
