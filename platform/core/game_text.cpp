#include "platform/core/game_text.h"

namespace {

GameText::Translator& Slot() {
  static GameText::Translator translator = nullptr;
  return translator;
}

}  // namespace

std::string GameText::tr(const char* source) {
  return Slot() != nullptr ? Slot()(CONTEXT, source) : std::string(source);
}

GameText::Translator GameText::Install(Translator translator) {
  const Translator previous = Slot();
  Slot() = translator;
  return previous;
}

std::string GameText::Fill(const std::string& text, std::initializer_list<std::string> args) {
  // One pass over the text: an argument is put in and never read again, whatever it holds.
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
    if (text[i] == '%' && n >= 1 && n <= args.size()) {
      filled += *(args.begin() + (n - 1));
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
