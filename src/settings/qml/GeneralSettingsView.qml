import QtQuick

// The General section: seven cards that enter one after another.
Item {
    id: root

    required property var pane
    property bool appeared: false

    width: parent ? parent.width : 580
    implicitHeight: cards.height + 20
    height: implicitHeight

    Component.onCompleted: {
        root.pane.refreshLaunchAtLogin()
        root.appeared = true
    }

    Column {
        id: cards
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 16

        ZelkoSettingsEntrance {
            shown: root.appeared
            delay: 20
            AppLanguageSettingsCard {
                objectName: "languageCard"
                width: parent.width
                language: root.pane.language
            }
        }

        ZelkoSettingsEntrance {
            shown: root.appeared
            delay: 30
            ZelkoSettingsCard {
                objectName: "launchAtLoginCard"
                width: parent.width
                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Launch at login", appText.revision)
                    subtitle: appText.tr("Start Zelko automatically when you sign in to this computer.", appText.revision)
                    symbol: "power"

                    ZelkoSettingsSwitch {
                        objectName: "launchAtLoginSwitch"
                        checked: root.pane.launchAtLogin
                        accessibleName: appText.tr("Launch at login", appText.revision)
                        onSwitched: (on) => root.pane.launchAtLogin = on
                    }
                }
            }
        }

        ZelkoSettingsEntrance {
            shown: root.appeared
            delay: 45
            ZelkoSettingsCard {
                objectName: "menuBarIconCard"
                width: parent.width
                MenuBarIconSettingsView {
                    pane: root.pane
                }
            }
        }

        ZelkoSettingsEntrance {
            shown: root.appeared
            delay: 60
            offset: 12
            duration: 380
            ZelkoSettingsCard {
                objectName: "shortcutCard"
                width: parent.width
                GlobalShortcutSettingsView {
                    shortcut: root.pane.shortcut
                }
            }
        }

        ZelkoSettingsEntrance {
            shown: root.appeared
            delay: 85
            offset: 13
            duration: 390
            ContentKindFilterSettingsCard {
                objectName: "categoriesCard"
                width: parent.width
                categories: root.pane.categories
            }
        }

        ZelkoSettingsEntrance {
            shown: root.appeared
            delay: 90
            offset: 14
            duration: 400
            ZelkoSettingsCard {
                objectName: "captureFilterCard"
                width: parent.width
                AppRuleFilterEditor {
                    editor: root.pane.captureFilter
                }
            }
        }

        ZelkoSettingsEntrance {
            shown: root.appeared
            delay: 95
            offset: 15
            duration: 410
            ZelkoSettingsCard {
                objectName: "privacyCard"
                width: parent.width
                CapturePrivacySettingsView {
                    privacy: root.pane.privacy
                }
            }
        }
    }
}
