#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Why a request failed. The message names the method and the address without its query, never a
// header, a body or a token, so it can be logged and shown.
class HttpError : public std::runtime_error {
 public:
  enum class Kind {
    Refused,    // not sent: plain http to a non-loopback host, a bad address or header
    Transport,  // no connection, connection lost, TLS or certificate failure
    Timeout,
    Status,     // the server answered with a status outside 2xx
    TooLarge,   // the reply passed the request's size cap
    Malformed,  // the reply was not valid HTTP, or not the JSON that was asked for
    Cancelled,
  };

  HttpError(Kind kind, int status, const std::string& message)
      : std::runtime_error(message), kind_(kind), status_(status) {}

  Kind GetKind() const { return kind_; }
  // The HTTP status of a `Status` failure, else 0.
  int Status() const { return status_; }

 private:
  Kind kind_;
  int status_;
};

}  // namespace engine
