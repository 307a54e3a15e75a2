#include "ui/base/game_texts.h"

#include <QCoreApplication>
#include <array>

#include "model/card_names.h"

namespace zemrik {

namespace {

// Every text the engine shows whole, letter for letter as it makes it. The
// list is here for the translation tools; the texts are looked up as the
// engine gives them.
[[maybe_unused]] constexpr std::array kWholeTexts{
    QT_TRANSLATE_NOOP("EngineText", "Zemrik"),
    QT_TRANSLATE_NOOP("EngineText", "Odnesene karte"),
    QT_TRANSLATE_NOOP("EngineText", "Karte 26:26"),
    QT_TRANSLATE_NOOP("EngineText", "Za izlaz iz igre koristiti taster IZLAZ"),
    QT_TRANSLATE_NOOP("EngineText", "Kombinacija ALT + F4 nije predvidjena!"),
    QT_TRANSLATE_NOOP("EngineText", "Samo probaj jos jednom!"),
    QT_TRANSLATE_NOOP("EngineText", "Poslednja opomena !"),
    QT_TRANSLATE_NOOP("EngineText", "Varanje omoguceno !"),
};

// The engine's texts with one varying part, a number or a player's name,
// where the form has its %1.
constexpr std::array kForms{
    QT_TRANSLATE_NOOP("EngineText", "Zemrik - deljenje: %1"),
    QT_TRANSLATE_NOOP("EngineText", "Odnesene karte : %1"),
    QT_TRANSLATE_NOOP("EngineText", "Talon nosi %1 !"),
    QT_TRANSLATE_NOOP("EngineText", "Pobednik je %1 !"),
};

[[maybe_unused]] constexpr std::array kDefaultNames{
    QT_TRANSLATE_NOOP("EngineText", "Covek"),
    QT_TRANSLATE_NOOP("EngineText", "Masina"),
};

[[maybe_unused]] constexpr std::array kLevelNames{
    QT_TRANSLATE_NOOP("Levels", "Pocetnik"),
    QT_TRANSLATE_NOOP("Levels", "Normalan"),
    QT_TRANSLATE_NOOP("Levels", "EkspeRat"),
    QT_TRANSLATE_NOOP("Levels", "Genije"),
    QT_TRANSLATE_NOOP("Levels", "Majstor"),
};

[[maybe_unused]] constexpr std::array kCardWords{
    QT_TRANSLATE_NOOP("Cards", "as"),       QT_TRANSLATE_NOOP("Cards", "dvojka"),
    QT_TRANSLATE_NOOP("Cards", "trojka"),   QT_TRANSLATE_NOOP("Cards", "cetvorka"),
    QT_TRANSLATE_NOOP("Cards", "petica"),   QT_TRANSLATE_NOOP("Cards", "sestica"),
    QT_TRANSLATE_NOOP("Cards", "sedmica"),  QT_TRANSLATE_NOOP("Cards", "osmica"),
    QT_TRANSLATE_NOOP("Cards", "devetka"),  QT_TRANSLATE_NOOP("Cards", "desetka"),
    QT_TRANSLATE_NOOP("Cards", "zandar"),   QT_TRANSLATE_NOOP("Cards", "dama"),
    QT_TRANSLATE_NOOP("Cards", "kralj"),    QT_TRANSLATE_NOOP("Cards", "karo"),
    QT_TRANSLATE_NOOP("Cards", "pik"),      QT_TRANSLATE_NOOP("Cards", "herc"),
    QT_TRANSLATE_NOOP("Cards", "tref"),     QT_TRANSLATE_NOOP("Cards", "karta okrenuta licem nadole"),
};

QString Translate(const char* context, std::string_view text) {
  const std::string source(text);
  return QCoreApplication::translate(context, source.c_str());
}

}  // namespace

QString EngineText(std::string_view text) {
  for (const char* form : kForms) {
    const std::string_view f(form);
    const std::size_t at = f.find("%1");
    const std::string_view head = f.substr(0, at);
    const std::string_view tail = f.substr(at + 2);
    if (text.size() <= head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail)) {
      continue;
    }
    const std::string_view part = text.substr(head.size(), text.size() - head.size() - tail.size());
    return QCoreApplication::translate("EngineText", form).arg(ShownName(part));
  }
  return Translate("EngineText", text);
}

QString ShownName(std::string_view name) {
  // Numbers and names alike: only the two default names have translations.
  if (name == "Covek" || name == "Masina") return Translate("EngineText", name);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString LevelName(Level level) { return Translate("Levels", LevelText(level)); }

QString SpokenCardName(CardId id) {
  if (id < 1 || id > kDeckSize) return {};
  //: A card's name as a screen reader speaks it: %1 the rank, %2 the suit.
  return QCoreApplication::translate("Cards", "%1 %2")
      .arg(Translate("Cards", RankName(RankOf(id))), Translate("Cards", SuitName(SuitOf(id))));
}

QString FaceDownCardName() { return Translate("Cards", kFaceDownName); }

}  // namespace zemrik
