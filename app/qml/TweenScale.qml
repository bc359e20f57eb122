import QtQuick
import MafiaGM

// Plays the grow-in and shrink-away that the core keeps for a scene object, as a transform of
// the item that draws it: `transform: TweenScale { item: Ui.mainTitle; target: title }`.
// Each time the object is shown it grows from the tween's scale to full size after the delay;
// when its shrink starts it shrinks to nothing, and the core hides it once that has run. An
// object without a tween is drawn at full size.
Scale {
    id: root
    // The core object's item, and the visual item it scales about the middle of.
    property SceneItem item: null
    property Item target: null

    readonly property bool tweened: item ? item.tweened : false

    origin.x: target ? target.width / 2 : 0
    origin.y: target ? target.height / 2 : 0

    function milliseconds(seconds) { return Math.round(seconds * 1000) }
    function curve(name) { return Easing[name] !== undefined ? Easing[name] : Easing.Linear }

    function play() {
        grow.stop()
        shrink.stop()
        if (tweened && item.shown) grow.restart()
    }

    readonly property SequentialAnimation grow: SequentialAnimation {
        PropertyAction { target: root; property: "xScale"; value: root.tweened ? root.item.tweenFromX : 1 }
        PropertyAction { target: root; property: "yScale"; value: root.tweened ? root.item.tweenFromY : 1 }
        PauseAnimation { duration: root.tweened ? root.milliseconds(root.item.tweenDelay) : 0 }
        NumberAnimation {
            target: root; properties: "xScale,yScale"; to: 1
            duration: root.tweened ? root.milliseconds(root.item.tweenTime) : 0
            easing.type: root.curve(root.tweened ? root.item.growEasing : "")
        }
    }

    readonly property SequentialAnimation shrink: SequentialAnimation {
        PauseAnimation { duration: root.tweened ? root.milliseconds(root.item.tweenDelay) : 0 }
        NumberAnimation {
            target: root; properties: "xScale,yScale"; to: 0
            duration: root.tweened ? root.milliseconds(root.item.tweenTime) : 0
            easing.type: root.curve(root.tweened ? root.item.shrinkEasing : "")
        }
    }

    readonly property Connections watcher: Connections {
        target: root.item
        function onShownChanged() { root.play() }
        function onShrinkingChanged() {
            if (!root.item.shrinking) return
            root.grow.stop()
            root.shrink.restart()
        }
    }

    Component.onCompleted: play()
}
