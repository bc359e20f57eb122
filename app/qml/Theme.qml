pragma Singleton
import QtQuick

// Every colour, size, margin and font of the app, scaled for the screen. Screens use these
// and nothing else.
QtObject {
    // The window sets this: 1 on a 390 px wide phone.
    property real scale: 1

    function px(value) { return Math.round(value * scale) }

    readonly property color background: "#101119"
    readonly property color backgroundTop: "#1b1d2b"
    readonly property color surface: "#1d1f2e"
    // The game's cards let the phase's background glow through at their edges.
    readonly property color card: "#e61d1f2e"
    // The card while the table's eyes are shut: the screen must not light the room.
    readonly property color cardQuiet: "#f404050a"
    readonly property color surfaceRaised: "#282b3f"
    // A choice row at night, on the quiet card, and the chosen one: the list sheds no more light
    // than the night's screens with nothing to choose.
    readonly property color surfaceNight: "#090a11"
    readonly property color accentSoftNight: "#1a0b11"
    // A night row's empty ring, and the chosen one's ring, dot and edge, still at 3:1 on the
    // quiet card.
    readonly property color outlineNight: "#5f6178"
    readonly property color accentNight: "#a83f36"
    // The edge of a card, a row or a secondary button, at 3:1 on every dark background; on the
    // bright phases the card's own fill is the edge.
    readonly property color outline: "#9497b2"
    // A secondary button or a segment held down.
    readonly property color surfacePressed: "#3a3e57"
    readonly property color accent: "#e3574b"
    // A deeper red under white captions, which the lighter accent cannot carry at 4.5:1.
    readonly property color accentFill: "#c03c31"
    readonly property color accentFillDown: "#9c3028"
    readonly property color accentSoft: "#4a2430"
    readonly property color gold: "#f0c060"
    readonly property color text: "#f5f1e8"
    readonly property color textDim: "#b9b4c9"
    // Still readable at 4.5:1 on a name row: the placeholder becomes the player's name.
    readonly property color textFaint: "#8a85a2"
    // The words of the night's lists and findings: as dim as 4.5:1 on the night's rows allows.
    readonly property color textNight: "#7e7a96"
    // Underlines, empty tracks and empty rings: the only sign a control is there, at 3:1.
    readonly property color controlLine: textFaint
    readonly property color scrim: "#cc07080d"
    readonly property color town: "#6fb6ff"
    readonly property color mafia: "#e3574b"
    readonly property color independent: "#c68cff"
    // The colour of a side the core names ("town", "mafia", "independent").
    function sideColour(side) {
        return side === "town" ? town : side === "mafia" ? mafia
                                      : side === "independent" ? independent : text
    }
    // Drawn on a side's bright tint (a chosen segment, a switched-on knob): none of the tints
    // is dark enough under the light text.
    readonly property color onTint: background
    // The ring round the control the keyboard is on, and the dark edge that holds it apart from
    // the bright day.
    readonly property color focusRing: text
    readonly property color focusHalo: background

    // The backgrounds of the game's phases, top and bottom of each gradient.
    readonly property color redTop: "#3a0f17"
    readonly property color redBottom: "#0f0709"
    readonly property color dayTop: "#3f7fbf"
    readonly property color dayBottom: "#e0b35a"
    readonly property color trialTop: "#6b3d1a"
    readonly property color trialBottom: "#1c0f08"
    readonly property color nightTop: "#0b1033"
    readonly property color nightBottom: "#020308"
    readonly property color morningTop: "#f08a5d"
    // Bright all the way down, so that the cards' fill stands out from it everywhere.
    readonly property color morningBottom: "#7391d0"

    readonly property string fontFamily: "DejaVu Sans"
    readonly property int fontSmall: px(15)
    readonly property int fontBody: px(19)
    readonly property int fontLarge: px(24)
    readonly property int fontTitle: px(30)
    readonly property int fontHuge: px(44)
    readonly property int fontTimer: px(88)

    readonly property int margin: px(20)
    readonly property int spacing: px(12)
    readonly property int radius: px(18)
    readonly property int buttonHeight: px(58)
    readonly property int fieldHeight: px(56)
    readonly property int rowHeight: px(76)
    readonly property int portraitSmall: px(60)
    readonly property int portraitLarge: px(168)
    // The whole ring, its dark edge included.
    readonly property int focusRingWidth: Math.max(5, px(7))
    readonly property int focusHaloWidth: Math.max(1, px(2))
}
