/*
 * Parses JSON text with simdjson and turns its objects into table rows. Parse produces a root
 * JsonValue, and Member and Element give further values that share the same document. ToRow and
 * ToRows pass a value to RowMapper, which gathers the fields by column name and then converts each
 * to the column's type. Numbers too large for the parser are quoted and parsed again, so that they
 * fail at their column, with its name in the error, instead of making the whole text unreadable.
 */
#include "tables/files/JsonValue.h"

#include <charconv>
#include <cmath>

#include <simdjson.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Tables {

using Engine::Error;
using simdjson::dom::element;
using simdjson::dom::element_type;

// An element only points into its document, so each node holds a share of it; a value from Member
// or Element stays usable after the root is gone.
struct JsonValue::Node {
    simdjson::dom::array Array() const {
        if (!value.is_array()) throw Error("a JSON array expected");
        return value.get_array().value_unsafe();
    }

    std::shared_ptr<const simdjson::dom::document> document;
    element value;
};

namespace {

std::string TextOf(element value) {
    switch (value.type()) {
        case element_type::STRING: return std::string(value.get_string().value_unsafe());
        case element_type::BOOL: return Engine::Text::FromBool(value.get_bool().value_unsafe());
        case element_type::DOUBLE: {
            const double number = value.get_double().value_unsafe();
            // A whole double loses its fraction, so 3.0 reads as "3", the same as the integer 3.
            return std::trunc(number) == number ? fmt::format("{:.0f}", number) : Engine::Text::FromDouble(number);
        }
        default: return simdjson::minify(value);
    }
}

/// Fills rows of one class.
class RowMapper {
public:
    RowMapper(const RowClass& rowClass, std::span<const Column> columns)
        : rowClass(rowClass), columns(columns), values(columns.size()) {}

    std::shared_ptr<Row> operator()(element source) {
        std::shared_ptr<Row> row = rowClass.create();
        if (source.is_object()) Gather(source.get_object().value_unsafe());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The slot is emptied as it is read, or a field missing from the next row would take
            // this row's value. A source that is not an object leaves every slot empty and so
            // yields an unfilled row.
            const std::optional<element> value = std::exchange(values[i], std::nullopt);
            if (!value)
                Engine::Log::Info("json里没有字段={}", columns[i].name);
            else if (!value->is_null() &&
                     !std::visit([&](auto member) { return Fill(*row.*member, *value); }, columns[i].member))
                throw Error("{}: {} does not fit the column {}", rowClass.TableName(), simdjson::minify(*value),
                            columns[i].name);
        }
        return row;
    }

private:
    /// Keys nearly always come in the order of the columns, so each search starts after the last match.
    void Gather(simdjson::dom::object source) {
        std::size_t next = 0;
        for (const auto [key, value] : source) {
            for (std::size_t tried = 0; tried < columns.size(); ++tried) {
                const std::size_t index = next;
                // With columns id, ordernum and lootid, a row without ordernum finds lootid on the
                // second try. An unknown key goes once round and leaves next where it was.
                if (++next == columns.size()) next = 0;
                if (columns[index].name != key) continue;
                // When a key is repeated, its last value wins.
                values[index] = value;
                break;
            }
        }
    }

    static bool Fill(Text& cell, element value) {
        cell = TextOf(value);
        return true;
    }

    template <class Number>
    static bool Fill(Number& cell, element value) {
        std::optional<Number> number;
        if (double real = 0; value.get(real) == simdjson::SUCCESS) {
            // The range is tested before the cast, which is undefined for a double outside int. An
            // Integer column takes 7.0 but not 7.5; a Real column refuses 1e39, which is infinite
            // as a float.
            const bool whole = real >= INT32_MIN && real <= INT32_MAX && static_cast<int>(real) == real;
            if (std::is_integral_v<Number> ? whole : std::isfinite(static_cast<float>(real)))
                number = static_cast<Number>(real);
        } else if (value.is_string()) {
            number = Engine::Text::TryParse<Number>(value.get_string().value_unsafe());
        }
        cell = number.value_or(0);
        return number.has_value();
    }

    const RowClass& rowClass;
    std::span<const Column> columns;
    std::vector<std::optional<element>> values;
};

/// Whether the text is one number as JSON writes it: an optional minus, an integer part without a leading zero, then
/// an optional fraction and exponent, each with at least one digit.
bool IsJsonNumber(std::string_view text) {
    std::size_t i = 0;
    const auto at = [&](std::string_view set) { return i < text.size() && set.find(text[i]) != set.npos; };
    const auto digits = [&] {
        const std::size_t from = i;
        while (at("0123456789")) ++i;
        return i > from;
    };
    if (at("-")) ++i;
    // Nothing more is read after a leading zero, so "012" stops at its second character and fails
    // the final length test.
    if (at("0"))
        ++i;
    else if (!digits())
        return false;
    if (at(".") && (++i, !digits())) return false;
    if (at("eE")) {
        ++i;
        if (at("+-")) ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

/// Whether the parser refuses the number: beyond the range of a double, or a whole number beyond 64 bits. A run of
/// number characters that is no JSON number is malformed, and stays so.
bool IsBeyondParsing(std::string_view number) {
    if (!IsJsonNumber(number)) return false;
    const char* const begin = number.data();
    const char* const end = begin + number.size();
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const bool negative = number.starts_with('-');
        std::int64_t whole = 0;
        std::uint64_t natural = 0;
        // Negative numbers are tried as signed and others as unsigned, so 18446744073709551615
        // still passes and 18446744073709551616 is out of range.
        return (negative ? std::from_chars(begin, end, whole).ec : std::from_chars(begin, end, natural).ec) ==
               std::errc::result_out_of_range;
    }
    double real = 0;
    // from_chars reports the same error for 1e400 and 1e-400; the negative exponent marks the
    // second, which is not to be quoted.
    const bool tiny = number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
    return !tiny && std::from_chars(begin, end, real).ec == std::errc::result_out_of_range;
}

/// The text with each number that the parser refuses written as a string, so that the column it is meant for refuses
/// it in its turn; nothing when there is none.
std::optional<std::string> QuoteNumbersBeyondParsing(std::string_view json) {
    std::string quoted;
    std::size_t copied = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string, so digits inside strings stay untouched.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end = std::min(json.find_first_not_of("+-.0123456789eE", i), json.size());
            if (IsBeyondParsing(json.substr(i, end - i))) {
                quoted.append(json.substr(copied, i - copied)).append(1, '"').append(json.substr(i, end - i));
                quoted += '"';
                // The text before the number has been copied too, so [1,1e400] becomes
                // [1,"1e400"]. A quoted number ends at 1 or later, which lets copied == 0 mean
                // that nothing changed.
                copied = end;
            }
            i = end - 1;
        }
    }
    if (copied == 0) return std::nullopt;
    return quoted.append(json.substr(copied));
}

}  // namespace

JsonValue::JsonValue(Node node) : node(std::make_shared<const Node>(std::move(node))) {}

std::optional<JsonValue> JsonValue::Parse(const std::string& text) {
    const std::string_view json = Engine::Text::WithoutByteOrderMark(text);
    // The parser reads past the end of its input. Spare capacity in the string serves for that,
    // and without enough of it the parser makes a padded copy.
    const bool needsPadding = text.capacity() - text.size() < simdjson::SIMDJSON_PADDING;

    // The document is kept apart from the parser so that it can outlive this call; the text need
    // not.
    const auto document = std::make_shared<simdjson::dom::document>();
    simdjson::dom::parser parser;
    element root;
    const simdjson::error_code error =
        parser.parse_into_document(*document, json.data(), json.size(), needsPadding).get(root);
    // The second parse cannot repeat this: once the numbers are quoted none is left to quote, and
    // any other number error returns nothing.
    if (error == simdjson::NUMBER_ERROR)
        if (const std::optional<std::string> quoted = QuoteNumbersBeyondParsing(json)) return Parse(*quoted);
    if (error) return std::nullopt;
    return JsonValue({document, root});
}

bool JsonValue::IsNull() const { return node->value.is_null(); }

std::optional<JsonValue> JsonValue::Member(std::string_view key) const {
    element member;
    // A missing key and a value that is no object both give nothing, while a key holding null
    // gives a value whose IsNull is true.
    if (node->value.at_key(key).get(member)) return std::nullopt;
    return JsonValue({node->document, member});
}

int JsonValue::Count() const { return static_cast<int>(node->Array().size()); }

JsonValue JsonValue::Element(long long index) const {
    element found;
    // A negative index turns into a huge unsigned one and so is reported as out of range. The
    // search walks from the start of the array, so a loop over Element costs more than ToRows.
    if (node->Array().at(static_cast<std::size_t>(index)).get(found))
        throw Error("the index is out of range (count {})", Count());
    return JsonValue({node->document, found});
}

std::shared_ptr<Row> JsonValue::ToRow(const RowClass& rowClass, std::span<const Column> columns) const {
    return RowMapper(rowClass, columns)(node->value);
}

std::vector<std::shared_ptr<Row>> JsonValue::ToRows(const RowClass& rowClass, std::span<const Column> columns) const {
    // One mapper serves all rows, so its slots are allocated once; a value that is no array raises
    // before any row is made.
    RowMapper map(rowClass, columns);
    std::vector<std::shared_ptr<Row>> rows;
    rows.reserve(node->Array().size());
    for (const element source : node->Array()) rows.push_back(map(source));
    return rows;
}

std::string ToString(const JsonValue& value) { return TextOf(value.node->value); }

}  // namespace Tables
