#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/platform/HttpRequest.h"

namespace engine {

// A finished reply with a 2xx status. Header names are lower case.
struct HttpResponse {
  int status = 0;
  HttpFields headers;
  std::string body;

  // The first header of that name (any case), or nullopt.
  std::optional<std::string> HeaderValue(std::string_view name) const;
};

}  // namespace engine
