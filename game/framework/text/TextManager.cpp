#include "game/framework/text/TextManager.h"

#include "game/framework/data/ShooterDataManager.h"

std::string TextManager::GetTextById(std::string_view id) const {
  const TextData* row = ShooterDataManager::Instance().getDictData<TextData>(id);
  return row ? row->Zh : std::string();
}
