#pragma once

#include <string>
#include <string_view>

/// For JSON texts that may come wrapped in Base64.
class CommonUtil {
public:
    /// Raises for malformed Base64.
    static std::string Base64DecodeJson(std::string_view json);

    /// Whether it is one or more groups of four Base64 characters. Where "=" stands is not tested.
    static bool isBase64(std::string_view str);
};
