/*
 * Fills a label from a panel's text; empty parts clear what it held before.
 */
#include "presentation/GamePanels.h"

namespace mafia {

void Put(Label& label, const PanelText& text) {
    label.text = text.words;
    label.passLead = text.passLead;
    label.passTo = text.passTo;
    label.passEnd = text.passEnd;
    label.revealed = text.revealed;
}

}  // namespace mafia
