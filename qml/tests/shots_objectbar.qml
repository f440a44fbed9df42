import QtQuick
import "rig/Find.js" as Find
import "rig/Geometry.js" as Geometry

// The two user-object pages as the User Objects menu opens them, in the probe's --language, in
// the smallest window and the default one, by day and by night, with a mount connected and some
// objects stored, and once more by day with the Sun warning up, as a connection in daylight shows
// it: the list's bar and its Save and Edit buttons must show whole as the page opens, below the
// header and above the footer with its folded slew pad, without scrolling; so must the arrows and
// Done that Edit puts in their place.
QtObject {
    id: driver

    property var page: null
    // The smallest window the program is made for, and the default one.
    readonly property var sizes: [[320, 480], [428, 926]]
    readonly property var barButtons: ["saveButton", "editButton"]
    readonly property var editButtons: ["upButton", "downButton", "doneButton"]

    function addObjects() {
        for (const [name, ra, dec] of [["M42", 5.588, -5.39], ["Andromeda", 0.712, 41.27]]) {
            const o = inj_userObject_CE.objectLoadCurrent()
            o.name = name
            o.ra = ra
            o.dec = dec
            inj_userObject_CE.save(o)
        }
        for (const [name, a1, a2] of [["Church tower", 120.5, 10.25], ["Tree", -35, 5]]) {
            const o = inj_userObject_TE.objectLoadCurrent()
            o.name = name
            o.axis1 = a1
            o.axis2 = a2
            inj_userObject_TE.save(o)
        }
    }

    function top() {
        return probe.window.contentItem
    }

    // Where the page may show anything: below the header, above the footer column.
    function clearBand() {
        const w = probe.window
        const header = w.header && w.header.visible ? w.header.mapToItem(top(), 0, w.header.height).y
                                                    : 0
        const footer = w.footer && w.footer.visible && w.footer.height > 0
            ? w.footer.mapToItem(top(), 0, 0).y : top().height
        return { top: header, bottom: Math.min(footer, top().height) }
    }

    // The bar and each of its buttons lie whole in the band, not cut by the page's scrolling
    // view, and the view has not scrolled to show them.
    function checkBar(name, buttons) {
        const pane = Find.itemNamed(page, "pane")
        const band = clearBand()
        const items = [["the bar", pane.actionBar]].concat(
            buttons.map(n => [n, Find.itemNamed(pane, n)]))
        for (const [what, item] of items) {
            if (!item || !item.visible) {
                probe.fail(name + ": " + what + " not shown")
                continue
            }
            const p = item.mapToItem(top(), 0, 0)
            const shown = Geometry.shownRect(item, top())
            if (shown.width < item.width - 0.5 || shown.height < item.height - 0.5
                    || p.y < band.top - 0.5 || p.y + item.height > band.bottom + 0.5)
                probe.fail(name + ": " + what + " at " + p.y + "-" + (p.y + item.height)
                           + " is not whole in the band " + band.top + "-" + band.bottom
                           + " (shown " + shown.height + " of " + item.height + ")")
        }
        for (let f = pane.parent; f && f !== page; f = f.parent) {
            if (f.contentY !== undefined && f.contentHeight !== undefined
                    && f.contentY > f.originY + 0.5)
                probe.fail(name + ": the page scrolled by " + (f.contentY - f.originY))
        }
    }

    function visit(entry, size, mode, sunUp) {
        const w = probe.window
        const stack = w.inj_stackView
        const banner = Find.itemNamed(w.footer, "sunWarningBanner")
        const name = entry + "_" + size[0] + "x" + size[1] + "_" + mode + (sunUp ? "_sun" : "")
        return [
            { run: () => {
                  w.inj_mainUIUtil.goHome()
                  page = null
                  w.width = size[0]
                  w.height = size[1]
                  w.inj_nightManager.setting = mode === "night" ? 1 : 0
                  if (sunUp)
                      banner.show()
                  else
                      banner.visible = false
              },
              wait: () => stack.depth === 1 && !stack.busy && w.width === size[0]
                          && w.height === size[1] && banner.visible === sunUp
                          && w.inj_nightManager.isNight === (mode === "night") },
            // As the user goes there: the main menu's User Objects, then the page's entry.
            { run: () => Find.itemNamed(stack.currentItem, "userObjects").clicked(),
              wait: () => stack.depth === 2 && !stack.busy },
            { run: () => Find.itemNamed(stack.currentItem, entry).clicked(),
              wait: () => stack.depth === 3 && !stack.busy && stack.currentItem.profile !== null
                          && !stack.currentItem.reading && !w.inj_mainFooter.displayControl,
              shot: name },
            { run: () => {
                  page = stack.currentItem
                  checkBar(name, barButtons)
                  Find.itemNamed(page, "editButton").clicked()
              },
              wait: () => Find.itemNamed(page, "pane").editMode },
            { run: () => {
                  checkBar(name + " in edit mode", editButtons)
                  Find.itemNamed(page, "doneButton").clicked()
              },
              wait: () => !Find.itemNamed(page, "pane").editMode }
        ]
    }

    function steps() {
        let out = [
            { run: () => inj_iConnectable.startSession(),
              wait: () => inj_mountConnection.connected },
            { run: () => addObjects() }
        ]
        for (const size of sizes) {
            for (const [mode, sunUp] of [["day", false], ["night", false], ["day", true]]) {
                for (const entry of ["celestialObjects", "terrestrialObjects"])
                    out = out.concat(visit(entry, size, mode, sunUp))
            }
        }
        return out.concat([
            { run: () => probe.window.inj_mainUIUtil.goHome() },
            { run: () => inj_iConnectable.startNextAction(), wait: () => !inj_mountConnection.connected }
        ])
    }
}
