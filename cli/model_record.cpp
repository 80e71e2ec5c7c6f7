#include "cli/model_record.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kv3d::cli {

// Worker records: one field per line behind its tag; backslash, tab and line ends
// escaped so that every field is one line.
std::string recordField(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

std::string fieldText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: out += text[i];
        }
    }
    return out;
}

namespace {

void number(std::string& out, double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    out += buffer;
}

// Space-separated numbers of a field, read in order.
class Numbers {
public:
    explicit Numbers(const std::string& text) : at_(text.c_str()) {}
    bool real(double& value) {
        char* end = nullptr;
        errno = 0;
        value = std::strtod(at_, &end);
        return step(end);
    }
    bool integer(long& value) {
        char* end = nullptr;
        errno = 0;
        value = std::strtol(at_, &end, 10);
        return step(end);
    }
    bool done() const { return *at_ == '\0'; }

private:
    bool step(char* end) {
        if (end == at_ || errno != 0) return false;
        at_ = end;
        if (*at_ == ' ') ++at_;
        return true;
    }
    const char* at_;
};

}  // namespace

std::string modelRecord(const ModelSummary& model) {
    std::string out = "MS\t" + recordField(model.title) + "\t";
    if (model.waterDepth) number(out, *model.waterDepth);
    out += "\t";
    for (long count : {model.nodesDefined, model.nodesGenerated, model.nodeLinesNotPlaced, model.elementsDefined,
                       model.elementsNotPlaced, model.elementGenerationRows, model.cables, model.unreadableRows})
        out += std::to_string(count) + " ";
    out += model.thinned ? "1\n" : "0\n";
    out += "MN\t";
    for (const ModelNode& n : model.nodes) {
        out += std::to_string(n.number) + " ";
        number(out, n.x);
        out += ' ';
        number(out, n.y);
        out += ' ';
        number(out, n.z);
        out += n.generated ? " 1 " : " 0 ";
    }
    out += "\nML\t";
    for (const ModelElement& e : model.elements)
        out += std::to_string(e.number) + " " + std::to_string(e.first) + " " + std::to_string(e.last) + " ";
    out += "\n";
    for (const VesselPosition& v : model.vessels) {
        out += "MV\t" + recordField(v.name) + "\t";
        number(out, v.x);
        out += '\t';
        number(out, v.y);
        out += '\t';
        number(out, v.z);
        out += '\n';
    }
    return out;
}

bool readModelLine(const std::vector<std::string>& fields, std::optional<ModelSummary>& model) {
    if (fields.empty()) return false;
    const std::string& tag = fields[0];
    if (tag == "MS" && fields.size() == 4) {
        model = ModelSummary{};
        model->title = fieldText(fields[1]);
        if (!fields[2].empty()) {
            double depth = 0;
            Numbers d(fields[2]);
            if (!d.real(depth) || !d.done()) return false;
            model->waterDepth = depth;
        }
        Numbers counts(fields[3]);
        for (long* count : {&model->nodesDefined, &model->nodesGenerated, &model->nodeLinesNotPlaced,
                            &model->elementsDefined, &model->elementsNotPlaced, &model->elementGenerationRows,
                            &model->cables, &model->unreadableRows})
            if (!counts.integer(*count)) return false;
        long thinned = 0;
        if (!counts.integer(thinned) || !counts.done()) return false;
        model->thinned = thinned != 0;
        return true;
    }
    if (!model) return false;
    if (tag == "MN" && fields.size() == 2) {
        Numbers numbers(fields[1]);
        while (!numbers.done()) {
            ModelNode n;
            long generated = 0;
            if (!numbers.integer(n.number) || !numbers.real(n.x) || !numbers.real(n.y) || !numbers.real(n.z) ||
                !numbers.integer(generated))
                return false;
            n.generated = generated != 0;
            model->nodes.push_back(n);
        }
        return true;
    }
    if (tag == "ML" && fields.size() == 2) {
        Numbers numbers(fields[1]);
        while (!numbers.done()) {
            ModelElement e;
            long first = 0, last = 0;
            if (!numbers.integer(e.number) || !numbers.integer(first) || !numbers.integer(last) || first < 0 ||
                last < 0 || static_cast<std::size_t>(first) >= model->nodes.size() ||
                static_cast<std::size_t>(last) >= model->nodes.size())
                return false;
            e.first = static_cast<std::size_t>(first);
            e.last = static_cast<std::size_t>(last);
            model->elements.push_back(e);
        }
        return true;
    }
    if (tag == "MV" && fields.size() == 5) {
        VesselPosition v;
        v.name = fieldText(fields[1]);
        Numbers x(fields[2]), y(fields[3]), z(fields[4]);
        if (!x.real(v.x) || !y.real(v.y) || !z.real(v.z) || !x.done() || !y.done() || !z.done()) return false;
        model->vessels.push_back(v);
        return true;
    }
    return false;
}

}  // namespace kv3d::cli
