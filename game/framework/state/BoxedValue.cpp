#include "game/framework/state/BoxedValue.h"

#include <fmt/format.h>

#include <charconv>

namespace {

template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string BoxedValue::Text() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return std::string(); },
                        [](bool v) { return std::string(v ? "True" : "False"); },
                        [](int v) { return std::to_string(v); },
                        [](int64_t v) { return std::to_string(v); },
                        [](float v) { return fmt::format("{:.7g}", v); },
                        [](double v) { return fmt::format("{}", v); },
                        [](const std::string& v) { return v; },
                        [](const std::vector<std::string>&) { return std::string(); },
                        [](const Record&) { return std::string(); },
                    },
                    value_);
}

std::optional<double> BoxedValue::Number() const {
  return std::visit(Overloaded{
                        [](int v) -> std::optional<double> { return v; },
                        [](int64_t v) -> std::optional<double> { return static_cast<double>(v); },
                        [](float v) -> std::optional<double> { return v; },
                        [](double v) -> std::optional<double> { return v; },
                        [](const std::string& v) { return ParseNumber(v); },
                        [](const auto&) -> std::optional<double> { return std::nullopt; },
                    },
                    value_);
}

bool BoxedValue::operator==(const BoxedValue& other) const { return value_ == other.value_; }
