import QtQuick
import QtQuick.Layouts
import Zelko.Native 1.0

// A row that scrolls sideways when it is wider than its place: its edges fade where more lies
// beyond, two arrows scroll it by most of a width, and a vertical wheel turn scrolls it sideways.
// The arithmetic is the scroller's; this only lays it out.
Item {
    id: carousel
    property real fadeWidth: 20
    property PopupTheme theme
    // The row to show; it is re-parented into the scroll area.
    property Item content
    readonly property alias scroller: scroller
    readonly property alias flickable: flick

    HorizontalCarouselScroller {
        id: scroller
        offset: flick.contentX
        contentWidth: carousel.content ? carousel.content.implicitWidth + 2 : 0
        visibleWidth: flick.width
        availableWidth: carousel.width
    }

    onContentChanged: if (content) content.parent = flickContent

    function scrollTo(target, animated) {
        if (target === undefined)
            return
        scrollAnimation.stop()
        if (animated) {
            scrollAnimation.to = target
            scrollAnimation.start()
        } else {
            flick.contentX = target
        }
    }

    NumberAnimation {
        id: scrollAnimation
        target: flick
        property: "contentX"
        duration: 220
        easing.type: Easing.OutCubic
    }

    RowLayout {
        anchors.fill: parent
        spacing: 2

        CarouselArrow {
            objectName: "carouselBack"
            visible: scroller.overflows
            theme: carousel.theme
            symbol: "chevron.left"
            enabled: scroller.canScrollBackward
            onClicked: carousel.scrollTo(scroller.arrowTarget(false), true)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Flickable {
                id: flick
                objectName: "carouselScroller"
                anchors.fill: parent
                contentWidth: flickContent.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                Item {
                    id: flickContent
                    // Narrower content is centred.
                    width: Math.max(scroller.contentWidth, flick.width)
                    height: flick.height
                    Binding {
                        target: carousel.content
                        property: "x"
                        value: (flickContent.width - scroller.contentWidth) / 2 + 1
                        when: carousel.content !== null
                    }
                    Binding {
                        target: carousel.content
                        property: "y"
                        value: (flickContent.height - (carousel.content ? carousel.content.height : 0)) / 2
                        when: carousel.content !== null
                    }
                }
            }
            // The ends fade only where more of the row lies beyond them.
            Rectangle {
                objectName: "carouselLeadingFade"
                visible: scroller.overflows && scroller.canScrollBackward
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: carousel.fadeWidth
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: carousel.theme.background }
                    GradientStop { position: 1; color: carousel.theme.alpha(carousel.theme.background, 0) }
                }
            }
            Rectangle {
                objectName: "carouselTrailingFade"
                visible: scroller.overflows && scroller.canScrollForward
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: carousel.fadeWidth
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: carousel.theme.alpha(carousel.theme.background, 0) }
                    GradientStop { position: 1; color: carousel.theme.background }
                }
            }
            // A vertical wheel turn over the row scrolls it sideways; other turns go on below.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: (wheel) => {
                    const precise = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
                    const dx = precise ? wheel.pixelDelta.x : wheel.angleDelta.x / 120
                    const dy = precise ? wheel.pixelDelta.y : wheel.angleDelta.y / 120
                    const target = scroller.wheelTarget(dx, dy, precise)
                    wheel.accepted = target !== undefined
                    carousel.scrollTo(target, false)
                }
            }
        }

        CarouselArrow {
            objectName: "carouselForward"
            visible: scroller.overflows
            theme: carousel.theme
            symbol: "chevron.right"
            enabled: scroller.canScrollForward
            onClicked: carousel.scrollTo(scroller.arrowTarget(true), true)
        }
    }
}
