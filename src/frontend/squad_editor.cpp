/*
 * Swaps a player of the eleven with one from the bench by exchanging attributes inside the loaded
 * XML document, then saves it and fills the boards again from it. A click remembers the name text
 * of its row, and that text later finds the player's element, so the boards and the document must
 * agree. The document is loaded again only when the chosen team's sheet changes. The boards for
 * choosing teams take the player's squad from this same document and the opponent's from its
 * sheet.
 */
#include "frontend/squad_editor.h"

#include <stdexcept>

#include "platform/scene/engine.h"
#include "platform/storage/save_store.h"

namespace wickora {
namespace {

// Why a swap would break the side's make-up, or null.
const char* ObjectionTo(const XmlElement& outgoing, const XmlElement& incoming) {
  const SheetRow leaves = SheetRow::From(outgoing).value();
  const bool batsman_comes = SheetRow::From(incoming).value().role == SheetRole::Batsman;
  if (leaves.isCaptain) return "The captain must stay in the playing XI.";
  if (leaves.role == SheetRole::Bowler && batsman_comes) return "A bowler cannot make way for a batsman.";
  // Only the presence of the attribute counts, not its value.
  if (!outgoing.Attribute("isKeeper") != !incoming.Attribute("isKeeper")) {
    return "A wicket-keeper can only be swapped with another wicket-keeper.";
  }
  // The role rules run one way: as far as they go, a batsman may make way for a bowler or an
  // all-rounder.
  if (leaves.role == SheetRole::AllRounder && batsman_comes) return "An all-rounder cannot make way for a batsman.";
  return nullptr;
}

}  // namespace

TeamSheet ChangePlayingXI::Squad() {
  const std::string_view sheet_name = TeamAt(links->teamSelection_->MyTeamIndex_).sheet;
  if (sheet_name != FileName_) LoadXMLDoc(sheet_name);
  return RowsOf(xmlDoc, engine().log(), FileName_);
}

void ChangePlayingXI::LoadXMLDoc(std::string_view sheet_name) {
  xmlDoc = LoadSheetDocument(engine().log(), sheet_name);
  FileName_ = sheet_name;
}

void ChangePlayingXI::LoadNewSquad() {
  const TeamSheet squad = Squad();
  links->playing_xi.LoadPlayingXISquad(squad);
  links->bench.LoadBenchedSquad(squad);
  links->ErrorBg_->Hide();
  // The boards must be filled by now, as each click reads the name from its row.
  PlayingXIButtonClick(0);
  BenchedButtonClick(0);
}

void ChangePlayingXI::PlayingXIButtonClick(int row) {
  links->playing_xi.Mark(row);
  NameFirstPlayer_ = links->playing_xi.rows.at(row).name->text;
}

void ChangePlayingXI::BenchedButtonClick(int row) {
  links->bench.Mark(row);
  NameSecondPlayer_ = links->bench.rows.at(row).name->text;
}

void ChangePlayingXI::ChangeButton() {
  XmlElement& outgoing = CheckMatching(NameFirstPlayer_);
  XmlElement& incoming = CheckMatching(NameSecondPlayer_);
  // A refused swap leaves the document untouched, and the message stays up until the squad is next
  // shown afresh.
  if (const char* objection = ObjectionTo(outgoing, incoming)) {
    links->ErrorBg_->Show();
    links->ErrorText->text = objection;
    return;
  }
  ReplaceIt(outgoing, incoming);
  LoadNewSquad();
}

XmlElement& ChangePlayingXI::CheckMatching(std::string_view row_text) {
  for (XmlElement* element : xmlDoc.Flatten()) {
    // Elements that are no player rows are passed over, and the first match wins.
    if (const auto player = SheetRow::From(*element); player && player->BoardName() == row_text) return *element;
  }
  throw std::runtime_error(fmt::format("the squad has no \"{}\"", row_text));
}

// The place in the order, the gloves and the captaincy stay where they are.
void ChangePlayingXI::ReplaceIt(XmlElement& outgoing, XmlElement& incoming) {
  const auto value_of = [](const XmlElement& player, const char* key) {
    return player.Attribute(key) ? *player.Attribute(key) : "";
  };
  for (const char* key : {"name", "batHand", "batsman", "isBowler", "bowlHand", "bowlStyle"}) {
    // Copied out before the next line overwrites it. An attribute that one player lacks reaches
    // the other as an empty one.
    std::string kept = value_of(outgoing, key);
    outgoing.SetAttribute(key, value_of(incoming, key));
    incoming.SetAttribute(key, std::move(kept));
  }
  engine().Shared<SaveStore>().WriteText(FileName_ + ".xml", xmlDoc.ToText());
}

void ReadTeamsNameFromXML::TeamBarSelection() {
  links->TeamBoardTexts_.LoadPlayingXISquad(links->editor->Squad());
  links->TeamBoardTexts2_.LoadPlayingXISquad(
      ReadTeamSheet(engine(), TeamAt(links->teamSelection_->VersusTeamIndex_).sheet));
  links->TeamBoardTexts_.Mark(-1);
  links->SelectedPlayerName_->text.clear();
}

void ReadTeamsNameFromXML::PlayerSelectedBtn(int row) {
  links->TeamBoardTexts_.Mark(row);
  links->SelectedPlayerName_->text = links->TeamBoardTexts_.rows.at(row).name->text;
}

}  // namespace wickora
