import QtQuick
import MafiaGM

// Large text that stays whole. It keeps to one line by shrinking, as far as `smallest`; past
// that it wraps between words ("Jean-" at a hyphen too). With `wrapsFirst` it wraps between
// words at `size` and shrinks only until its longest word fits: a name reads best on one line,
// "Member of the Mafia." large on two. Only a word too long for a line even at `smallest` is
// broken where it must be.
Text {
    id: root
    property int size: Theme.fontHuge
    property int smallest: Theme.fontLarge
    property bool wrapsFirst: false
    // Whether every word fits a line at `smallest`, measured without the fitting.
    readonly property bool wordsFit: atSmallest.contentWidth <= width + 0.5
    // The size at which the longest word just fits a line, at most `size`.
    readonly property int wordsFitAt: atSize.contentWidth <= width
                                      ? size
                                      : Math.max(smallest,
                                                 Math.floor(size * width / atSize.contentWidth) - 1)

    textFormat: Text.PlainText
    font.pixelSize: !wordsFit ? smallest : wrapsFirst ? wordsFitAt : size
    // Qt's horizontal fit shrinks a wrapping text until it takes one line, or reaches the least.
    fontSizeMode: wordsFit && !wrapsFirst ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: smallest
    wrapMode: wordsFit ? Text.WordWrap : Text.WrapAnywhere
    maximumLineCount: 3
    elide: Text.ElideRight

    // The text as this one lays it out, at a size of its own.
    component Measure: Text {
        required property Text measured
        visible: false
        width: measured.width
        text: measured.text
        textFormat: Text.PlainText
        font.family: measured.font.family
        font.bold: measured.font.bold
        wrapMode: Text.WordWrap
    }
    Measure { id: atSmallest; measured: root; font.pixelSize: root.smallest }
    Measure { id: atSize; measured: root; font.pixelSize: root.size }
}
