import QtQuick

// A screen or panel made the first time it shows, so that nobody waits at the start for the
// screens they have not opened yet. One shown often is kept once made; one shown now and then
// (`kept: false`) goes when it hides, and is made afresh the next time. One wanted soon
// (`ahead`) is made beforehand, a little each frame, and at once if it shows before it is done.
Loader {
    property bool shown: false
    property bool ahead: false
    property bool kept: true
    // Once made or begun, a kept screen stays: what brought it on may be gone by then.
    property bool begun: false

    anchors.fill: parent
    // A screen made a little each frame has its bindings set one by one: until it is whole it
    // may read as shown, and must not take the focus or a key from the screen that is.
    visible: status === Loader.Ready
    active: shown || ahead || begun
    asynchronous: !shown
    onActiveChanged: if (active && kept) begun = true
}
