#pragma once

class Hands;

// What a sensible player does in town to grow stronger. Each starts and ends in the town with no window open, and
// taps nothing when there is nothing to do.
namespace Errands {

void VisitTownspeople(Hands& hands);
// Also refills the day's allowance of boxes once it is spent.
void OpenBoxes(Hands& hands);
void RaisePets(Hands& hands);
void ChooseAngel(Hands& hands);
// Each fills the decks with the best pieces, dismantles the poor ones, and enchants and upgrades what is worn.
void TendWeapons(Hands& hands);
void TendEquipment(Hands& hands);

}  // namespace Errands
