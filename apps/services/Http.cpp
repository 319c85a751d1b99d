#include "services/Http.h"

#include "engine/base/Text.h"

namespace Services {

using namespace Engine;

Fields Fields::FromQuery(std::string_view query) {
    Fields fields;
    for (const std::string& pair : Text::Split(Text::Replace(query, "+", " "), '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        fields.emplace(Text::PercentDecode(pair.substr(0, equals)),
                       equals == pair.npos ? "" : Text::PercentDecode(pair.substr(equals + 1)));
    }
    return fields;
}

}  // namespace Services
