"""A screen reader's view of the running app, through the desktop's
accessibility bus: finds the application, reads the main screen, presses the
round button through the Action interface and follows the status line, opens
the country list, searches through EditableText and finds the list modal,
and hears the app's events on the way.

Run by screen_reader.sh with the display, the session bus and the
accessibility bus up. Exits 1 with the reason on the first thing amiss."""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    """Lets the client take in the app's events (name, state, children)."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait(check, what, seconds=20):
    end = time.time() + seconds
    last = None
    while time.time() < end:
        pump()
        try:
            found = check()
            if found:
                return found
        except Exception as error:  # a node that went while it was read
            last = error
        time.sleep(0.1)
    fail("%s (last error: %s); the tree:\n%s" % (what, last, outline()))


def outline():
    """The application's tree as indented lines, for a failure's message."""
    lines = []
    try:
        stack = [(app(), 0)]
        while stack:
            node, depth = stack.pop()
            if node is None:
                continue
            lines.append("%s%s %r" % ("  " * depth, node.getRoleName(), node.name))
            stack.extend(reversed([(node.getChildAtIndex(i), depth + 1)
                                   for i in range(node.childCount)]))
    except Exception as error:
        lines.append("(cut short: %s)" % error)
    return "\n".join(lines)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == "Velmora":
            return child
    return None


def nodes(root):
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        found.append(node)
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
    return found


def find(root, role, name=None):
    for node in nodes(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "press" not in names:
        fail("%s offers no press, only %s" % (node.name, names))
    if not action.doAction(names.index("press")):
        fail("pressing %s was refused" % node.name)


# What the app tells the bus: (event, source's name, detail, data).
heard = []


def hear(event):
    try:
        heard.append((event.type, event.source.name, event.detail1, str(event.any_data)))
    except Exception:  # the source went before it was read
        pass


for kind in ["object:children-changed", "object:text-changed", "object:state-changed",
             "object:announcement", "focus:"]:
    pyatspi.Registry.registerEventListener(hear, kind)


def heard_one(kind, source, data=None):
    return any(k == kind and s == source and (data is None or data in d)
               for k, s, _, d in heard)


def wait_to_hear(kind, source, data=None):
    wait(lambda: heard_one(kind, source, data),
         "never heard %s from %r %s; heard %s" % (kind, source, data or "", heard[-20:]))


velmora = wait(app, "no application named Velmora on the accessibility bus")
if velmora.getRole() != pyatspi.ROLE_APPLICATION:
    fail("the application's role is %s" % velmora.getRoleName())
window = wait(lambda: find(velmora, pyatspi.ROLE_FRAME, "Velmora"), "no window in the application")

# The main screen, once the start-up is over.
connect = wait(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Connect"),
               "no push button named Connect on the main screen")
for role, name in [(pyatspi.ROLE_PUSH_BUTTON, "Sign in"),
                   (pyatspi.ROLE_PUSH_BUTTON, "United States"),
                   (pyatspi.ROLE_LABEL, "Velmora"),
                   (pyatspi.ROLE_STATUS_BAR, "Click the center button")]:
    if not wait(lambda: find(window, role, name), "no %s named %r" % (role, name)):
        pass
status = find(window, pyatspi.ROLE_STATUS_BAR, "Click the center button")
if find(window, pyatspi.ROLE_PUSH_BUTTON, "Disconnect"):
    fail("the disconnect button is in the tree while not connected")
states = connect.getState()
if not (states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING)
        and states.contains(pyatspi.STATE_ENABLED)):
    fail("the connect button is not focusable, showing and enabled")
x, y, width, height = connect.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
if width <= 0 or height <= 0:
    fail("the connect button has no extent: %s" % ((x, y, width, height),))
if not connect.queryComponent().grabFocus():
    fail("the connect button refused the focus")
wait(lambda: connect.getState().contains(pyatspi.STATE_FOCUSED), "the connect button is not focused")
wait_to_hear("object:state-changed:focused", "Connect")
wait_to_hear("focus:", "Connect")

# The round button through the Action interface: the sign-in sheet, then
# the interstitial, each a modal dialog pressed through too.
press(connect)
sheet = wait(lambda: find(window, pyatspi.ROLE_DIALOG, "Sign in"), "no sign-in sheet")
if not sheet.getState().contains(pyatspi.STATE_MODAL):
    fail("the sign-in sheet is not modal")
if find(window, pyatspi.ROLE_PUSH_BUTTON, "Connect"):
    fail("the connect button is still in the tree behind the sign-in sheet")
press(wait(lambda: find(sheet, pyatspi.ROLE_PUSH_BUTTON, "Continue"), "no Continue"))
ad = wait(lambda: find(window, pyatspi.ROLE_DIALOG, "Advertisement"), "no interstitial")
press(wait(lambda: find(ad, pyatspi.ROLE_PUSH_BUTTON, "Close"), "no Close on the ad"))

status = wait(lambda: find(window, pyatspi.ROLE_STATUS_BAR), "no status line after the ad")
wait(lambda: text_of(status) == "VPN Connecting...", "the status never read VPN Connecting...")
wait(lambda: text_of(status) == "VPN Connected", "the status never read VPN Connected")
wait(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Disconnect"),
     "the disconnect button did not take the connect button's place")
wait_to_hear("object:children-changed:add", "Velmora", "dialog | Sign in")
wait_to_hear("object:text-changed:insert", "VPN Connected", "VPN Connected")
wait_to_hear("object:announcement", "VPN Connected")

# The country list: a modal dialog with its search field.
press(wait(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "United States"),
           "no country display"))
picker = wait(lambda: find(window, pyatspi.ROLE_DIALOG, "Select a country"), "no country list")
if not picker.getState().contains(pyatspi.STATE_MODAL):
    fail("the country list is not modal")
if find(window, pyatspi.ROLE_STATUS_BAR):
    fail("the status line is in the tree behind the country list")
search = wait(lambda: find(picker, pyatspi.ROLE_ENTRY), "no search field")
if search.name != "Search countries":
    fail("the search field is named %r" % search.name)
wait(lambda: len([n for n in nodes(picker) if n.getRole() == pyatspi.ROLE_LIST_ITEM]) == 52,
     "the list does not hold the 52 countries")
if not search.queryEditableText().setTextContents("swe"):
    fail("the search field refused its text")
wait(lambda: text_of(search) == "swe", "the search field does not read what was set")
wait_to_hear("focus:", "Search countries")
wait_to_hear("object:text-changed:insert", "Search countries", "swe")


def rows():
    return [n.name for n in nodes(picker) if n.getRole() == pyatspi.ROLE_LIST_ITEM]


wait(lambda: rows() == ["Sweden"], "the search left %s" % rows())
print("screen reader: all checks passed")
