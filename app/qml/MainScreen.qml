import QtQuick
import MafiaGM

// Every view of the core's main screen, each shown by its own object, the overlays last.
Item {
    MainMenuScreen { anchors.fill: parent }
    HowToPlayScreen { anchors.fill: parent }
    ModeChooserScreen { anchors.fill: parent }
    ClassicSetupScreen { anchors.fill: parent }
    ModernSetupScreen { anchors.fill: parent }
    RandomizerSetupScreen { anchors.fill: parent }
    NamesScreen { anchors.fill: parent }
    GameScreen { anchors.fill: parent }
    NoticePanel { anchors.fill: parent }
    DiscardGamePanel { anchors.fill: parent }
    SettingsPanel { anchors.fill: parent }
    PopUp { anchors.fill: parent }
}
