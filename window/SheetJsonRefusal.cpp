#include "window/SheetJsonRefusal.h"

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "window/SheetJsonMembers.h"

namespace nox::window {
namespace {

using Json = nlohmann::ordered_json;
using namespace sheet_member;

// The parser's error for a number past the largest double.
constexpr int kNumberOverflow = 406;

// Follows the parser to where it stopped: whether the file had said it is a
// sheet by then, and which item it was in.
class RefusalReader final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& text) override { return Value(text == kSheetFormatName); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        if (depth == kInFile) {
            member = name;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override
    {
        numberOutOfRange = error.id == kNumberOverflow;
        Value();  // the number the parser stopped at
        return false;
    }

    SheetReading Reading() const
    {
        if (!numberOutOfRange || !saidSheet) {
            return {SheetFileProblem::kDamaged, {}};
        }
        return {SheetFileProblem::kValueOutOfRange, {}, inItems ? item : 0};
    }

private:
    static constexpr std::size_t kInFile = 1;   // among the members of the file's object
    static constexpr std::size_t kInItems = 2;  // among the items, where each value is one

    // A value begins: the format's own, or an item.
    bool Value(bool sheetFormatName = false)
    {
        if (depth == kInFile && member == kFormat) {
            saidSheet = sheetFormatName;
        }
        if (inItems && depth == kInItems) {
            ++item;
        }
        return true;
    }

    bool Open(bool list)
    {
        Value();
        if (depth == kInFile && list && member == kItems) {
            inItems = true;  // a later list of items takes the earlier one's place
            item = 0;
        }
        ++depth;
        return true;
    }

    bool Close()
    {
        --depth;
        if (depth == kInFile) {
            inItems = false;
        }
        return true;
    }

    std::size_t depth = 0;  // the arrays and objects open
    std::string member;     // the member of the file's object last named
    bool saidSheet = false;
    bool inItems = false;
    std::size_t item = 0;  // counted from 1
    bool numberOutOfRange = false;
};

}  // namespace

SheetReading RefusedSheetJson(std::string_view bytes)
{
    RefusalReader reader;
    Json::sax_parse(bytes, &reader);
    return reader.Reading();
}

}  // namespace nox::window
