// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "import/ImportSupport.h"

#include <QByteArray>

#include <simdjson.h>

#include <optional>
#include <string_view>
#include <utility>

// Pieces of the streamed JSON readers (simdjson's on-demand parser).

namespace jsonstream {

namespace od = simdjson::ondemand;

// The parser reads a little past the end of its input; the bytes' own spare
// room saves a padded copy of the whole file when it is large enough.
class JsonInput
{
public:
    explicit JsonInput(const QByteArray &utf8)
    {
        const auto size = static_cast<std::size_t>(utf8.size());
        const auto capacity = static_cast<std::size_t>(utf8.capacity());
        if (capacity >= size + simdjson::SIMDJSON_PADDING) {
            input = simdjson::padded_string_view(utf8.constData(), size, capacity);
        } else {
            copy = simdjson::padded_string(utf8.constData(), size);
            input = copy;
        }
    }
    simdjson::padded_string_view view() const { return input; }

private:
    simdjson::padded_string copy;
    simdjson::padded_string_view input;
};

inline QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number, or a numeric string (csTimer maps time elements through Number()).
inline std::optional<double> StreamedNumber(od::value value)
{
    od::json_type type{};
    if (value.type().get(type) != simdjson::SUCCESS)
        return std::nullopt;
    if (type == od::json_type::number) {
        double number = 0;
        if (value.get_double().get(number) == simdjson::SUCCESS)
            return number;
    } else if (type == od::json_type::string) {
        std::string_view text;
        if (value.get_string().get(text) == simdjson::SUCCESS)
            return importformats::ReadDecimal(Text(text));
    }
    return std::nullopt;
}

// The next member of an object being iterated, and its key.
inline simdjson::error_code ReadField(simdjson::simdjson_result<od::field> &&next, od::field &field,
                                      std::string_view &key)
{
    if (const auto code = std::move(next).get(field); code != simdjson::SUCCESS)
        return code;
    return field.unescaped_key().get(key);
}

// The streaming parser knows no line and column: the caller has the
// toolkit's parser find and word the fault (importformats::kBrokenJson).
inline ImportResult Broken(simdjson::error_code code)
{
    (void)code;
    ImportResult result;
    result.error = importformats::kBrokenJson;
    return result;
}

} // namespace jsonstream
