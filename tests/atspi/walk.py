#!/usr/bin/python3
"""Walks the running program's accessibility tree as a screen reader sees it, over AT-SPI.

Fails when a control has no name, when a control lies in a frame that is not its window (readers
take a frame for a window, and Orca drops the focus events of a window that is not active), when a
drop-down list has no label relation that tells it
from the other lists of its tab (Qt names a list on Linux by its current item), or when a
children's Glasgow score reached through the toggle action of its radio items comes out wrong,
or when, in any mode of any tab, a control that takes the focus is not what the screen shows at
its place (hidden, or covered by a panel laid over it).
Prints the counts of controls, named controls, lists and distinctly labelled lists.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Sarvint"
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON: "button",
    pyatspi.ROLE_RADIO_BUTTON: "radio button",
    pyatspi.ROLE_COMBO_BOX: "list",
    pyatspi.ROLE_LIST: "list box",
    pyatspi.ROLE_PAGE_TAB: "tab",
    pyatspi.ROLE_CHECK_BOX: "check box",
}


def find_app(timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP_NAME and app.childCount > 0:
                return app
        time.sleep(0.3)
    sys.exit(f"no accessible application named {APP_NAME} on the bus")


def is_page_stack(node):
    """Whether node is the tab control's stack of pages: the sibling of its tab bar, a layered
    pane as Qt makes it, or the filler the program makes of it for Orca."""
    if node.getRole() not in (pyatspi.ROLE_LAYERED_PANE, pyatspi.ROLE_FILLER) or node.parent is None:
        return False
    return any(s is not None and s.getRole() == pyatspi.ROLE_PAGE_TAB_LIST for s in node.parent)


def walk(node, page=None):
    """Yields (accessible, page) of every node below node: the page is "page N" for the N-th
    page of the tab control (the children of its stack of pages), else None."""
    for index, child in enumerate(node):
        if child is None:
            continue
        here = f"page {index}" if is_page_stack(node) else page
        yield child, here
        # The items of a list's popup are its choices, not controls of the window.
        if child.getRole() == pyatspi.ROLE_COMBO_BOX:
            continue
        yield from walk(child, here)


def frame_between(node):
    """The first frame between a control and its window (a child of the application), or None."""
    parent = node.parent
    while parent is not None and parent.getRole() != pyatspi.ROLE_APPLICATION:
        above = parent.parent
        if parent.getRole() == pyatspi.ROLE_FRAME and above is not None and above.getRole() != pyatspi.ROLE_APPLICATION:
            return parent
        parent = above
    return None


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name or "")
    return [name for name in names if name.strip()]


def action(node, wanted):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == wanted:
            actions.doAction(i)
            return True
    return False


def show_every_page(app):
    """Selects every tab once, as a reader's user may, so that a page built when first shown is
    built; back to the first. Returns the number of tabs."""
    bar = next((n for n, _ in walk(app) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST), None)
    if bar is None:
        return 0
    tabs = [tab for tab in bar if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB]
    for tab in tabs[1:] + tabs[:1]:
        action(tab, "press") or action(tab, "click")
        time.sleep(0.4)
    return len(tabs)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
        time.sleep(0.1)


def heard_while(counted, doing, seconds=1.5):
    """What lists (a list, its items) tell of the kinds counted while doing() runs and seconds after."""
    heard = []

    def listen(event):
        if event.type in counted and event.source is not None and event.source.getRole() in (
                pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM):
            heard.append(f"{event.type} {event.source.getRoleName()} {event.source.name!r}")

    def then(function):
        function()
        return False  # once

    # Qt tells a list's new item only to one that listens for value changes too, as a reader does.
    kinds = counted + ["object:property-change:accessible-value"]
    for kind in kinds:
        pyatspi.Registry.registerEventListener(listen, kind)
    # After a pause, in which the program learns that someone listens.
    GLib.timeout_add(500, then, doing)
    GLib.timeout_add(500 + int(seconds * 1000), then, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(listen, kind)
    return heard


def items_told_on_entering():
    """Through every tab to the last, which builds its lists as it is first shown, from the keyboard:
    a reader is told no item selected of a list that is merely built or shown (a newer Orca lags
    behind the keys for each), and each item that a user's arrow chooses."""
    selections = ["object:selection-changed", "object:state-changed:selected"]
    problems = []
    entering = heard_while(selections, lambda: keys(*["ctrl+Tab"] * 4))
    if entering:
        problems.append(f"through the tabs to SOFA, lists told {len(entering)} item selections: {entering[:4]}")
    keys("Tab")  # from the tab bar to the tab's first list
    moving = heard_while(selections, lambda: keys("Down"))
    if not moving:
        problems.append("Down in the first SOFA list told no item selected")
    keys("Up", "ctrl+Tab")
    print(f"item selections told: through the tabs to SOFA {len(entering)}, Down in its first list {len(moving)}")
    return problems


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def covering(node):
    """A shown sibling drawn over the control or one of its containers (a later child of the same
    parent is drawn above), or None."""
    box = extents(node)
    child, parent = node, node.parent
    while parent is not None and parent.getRole() not in (pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME):
        index = child.getIndexInParent()
        for later in range(index + 1, parent.childCount):
            sibling = parent.getChildAtIndex(later)
            if sibling is not None and sibling.getState().contains(pyatspi.STATE_SHOWING) \
                    and overlap(box, extents(sibling)):
                return sibling
        child, parent = parent, parent.parent
    return None


def unseen_focusable(app, where):
    """The controls that could take the focus in the mode shown and that a sighted user does not
    see: shown to the reader (showing, sensitive, focusable), yet covered."""
    problems = []
    for node, _ in walk(app):
        if node.getRole() not in CONTROL_ROLES or node.getRole() == pyatspi.ROLE_PAGE_TAB:
            continue
        state = node.getState()
        if not (state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING)
                and state.contains(pyatspi.STATE_SENSITIVE)):
            continue
        cover = covering(node)
        if cover is not None:
            problems.append(f"{where}: the focusable {CONTROL_ROLES[node.getRole()]} {node.name!r} "
                            f"is covered by {cover.getRoleName()} {cover.name!r}")
    return problems


# The modes of each tab, by the radio items that choose them, checked in turn.
MODES = [("система APACHE-III", ["оперированные больные", "неоперированные больные"]),
         ("шкала CRIB и АПГАР", ["АПГАР", "CRIB"]),
         ("шкала SAPS -II и Глазго", ["Только по Глазго", "Оценить по SAPS и Глазго"]),
         (" шкала Глазго для детей", ["младше года", "старше года"])]


def every_mode_seen(app):
    problems = []
    modes = 0
    for tab_name, radios in MODES:
        tab = next((n for n, _ in walk(app) if n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == tab_name), None)
        if tab is None or not (action(tab, "press") or action(tab, "click")):
            problems.append(f"no tab {tab_name!r} to press")
            continue
        time.sleep(0.5)
        problems += unseen_focusable(app, f"{tab_name.strip()}, at start")
        for radio_name in radios:
            radio = next((n for n, _ in walk(app) if n.getRole() == pyatspi.ROLE_RADIO_BUTTON
                          and n.name == radio_name and n.getState().contains(pyatspi.STATE_SHOWING)), None)
            if radio is None or not action(radio, "toggle"):
                problems.append(f"no radio item {radio_name!r} to toggle")
                continue
            time.sleep(0.4)
            modes += 1
            problems += unseen_focusable(app, f"{tab_name.strip()}, {radio_name}")
    print(f"modes walked for unseen focusable controls: {modes}")
    return problems


def main():
    app = find_app()
    controls = named = lists = labelled = distinct = 0
    problems = []
    first_labels = {}
    # First, while the tab that builds its page when first shown has not been shown.
    problems += items_told_on_entering()
    tabs = show_every_page(app)
    nodes = list(walk(app))
    # Every tab's page is in the tree with controls of its own.
    for index in range(tabs):
        if not any(page == f"page {index}" and node.getRole() in CONTROL_ROLES for node, page in nodes):
            problems.append(f"page {index} of {tabs} has no controls for a reader")
    if tabs == 0:
        problems.append("no page tab list")
    for node, page in nodes:
        role = node.getRole()
        if role not in CONTROL_ROLES:
            continue
        controls += 1
        if (node.name or "").strip():
            named += 1
        else:
            problems.append(f"{CONTROL_ROLES[role]} without a name on {page!r}")
        if frame_between(node) is not None:
            problems.append(f"{CONTROL_ROLES[role]} {node.name!r} on {page!r} lies in a frame that is not a window")
        if role == pyatspi.ROLE_COMBO_BOX:
            lists += 1
            labels = labels_of(node)
            if labels:
                labelled += 1
                first_labels.setdefault(page, []).append((labels[0], node))
            else:
                problems.append(f"list {node.name!r} on {page!r} has no label")
    for page, entries in first_labels.items():
        seen = {}
        for label, _ in entries:
            seen[label] = seen.get(label, 0) + 1
        for label, _ in entries:
            if seen[label] == 1:
                distinct += 1
        for label, count in seen.items():
            if count > 1:
                problems.append(f"{count} lists on {page!r} share the label {label!r}")
    print(f"controls {controls}, named {named}, lists {lists}, labelled lists {labelled}, "
          f"distinctly labelled lists {distinct}")

    # The children's tab by the toggle action alone: eye "Самостоятельное" then "Отсутствует"
    # (1), motor "Выполняет команды врача" (5), verbal "Ориентирован и контактен" (5): 11.
    child_tab = next((n for n, _ in nodes if n.getRole() == pyatspi.ROLE_PAGE_TAB
                      and n.name == " шкала Глазго для детей"), None)
    if child_tab is None:
        problems.append("no children's Glasgow tab")
    else:
        if not (action(child_tab, "press") or action(child_tab, "click")):
            problems.append("the children's tab offers no press action")
        time.sleep(0.5)
        inside = [n for n, page in nodes if page == "page 3"]

        def radio(name):
            return next((n for n in inside if n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == name), None)

        for item in ["Самостоятельное", "Отсутствует", "Выполняет команды врача", "Ориентирован и контактен"]:
            button = radio(item)
            if button is None or not action(button, "toggle"):
                problems.append(f"the item {item!r} offers no toggle action")
            time.sleep(0.2)
        calculate = next((n for n in inside if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Расчет"), None)
        if calculate is None or not action(calculate, "press"):
            problems.append("no Расчет to press on the children's tab")
        time.sleep(1.0)
        labels = [n for n in inside if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)]
        label = next((n for n in labels if (n.name or "").startswith("Оценка ребенка")), None)
        result = label.name if label else None
        print(f"children's tab after toggles: {result!r}")
        if result is None or "составляет 11" not in result:
            problems.append(f"children's score by toggles: {result!r}, want 11")
        # A screen reader speaks what takes the focus: the result, without the user moving.
        elif not label.getState().contains(pyatspi.STATE_FOCUSED):
            problems.append("the result label does not have the focus after Расчет")

    # Last: a mode switch replaces the children's radio items, so the nodes walked above go stale.
    problems += every_mode_seen(app)

    for problem in problems:
        print("FAIL:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
