#!/usr/bin/python3
"""The game as a screen reader meets it, through the AT-SPI bus of a D-Bus
session of its own: run under xvfb-run and dbus-run-session, with the path of
the program.

The strip's buttons say which of them does nothing now; the crown is a toggle
that is on while the panels show the records; the panels carry their numbers
as values; a dialog chosen from a menu through the bus does not hold the
caller while it is open; a game lost is told as a notification.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

PROGRAM = sys.argv.pop(1)


def wait_for(check, seconds=10.0):
    """check() again and again until it gives something true, or None."""
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        try:
            found = check()
        except Exception:  # the tree changes under the reader
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


class AccessibilityTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        game = os.path.join(cls.root, "game")
        os.makedirs(game)
        os.makedirs(os.path.join(cls.root, "run"), mode=0o700)
        shutil.copy(PROGRAM, game)
        env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(cls.root, "run"),
                   XDG_CONFIG_HOME=os.path.join(cls.root, "config"), QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", ASAN_OPTIONS="detect_leaks=0")
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        cls.game = subprocess.Popen([os.path.join(game, os.path.basename(PROGRAM)), "--lang", "en"], env=env)
        cls.app = wait_for(cls.find_app, 20)

    @classmethod
    def tearDownClass(cls):
        for process in (cls.game, cls.bus):
            process.terminate()
            process.wait(10)
        shutil.rmtree(cls.root, ignore_errors=True)

    @classmethod
    def find_app(cls):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "vornhaze" and app.childCount > 0:
                return app
        return None

    def find(self, role, name, seconds=10.0):
        return wait_for(lambda: next((n for n in walk(self.app) if n.getRoleName() == role and n.name == name), None),
                        seconds)

    def press(self, node):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
                action.doAction(i)
                return
        self.fail("%s has no press action" % node.name)

    def test_buttons_panels_and_dialogs(self):
        self.assertIsNotNone(self.app, "the game never showed on the bus")
        start = self.find("push button", "Start")
        self.assertIsNotNone(start)
        # Once the window has loaded the game.
        self.assertTrue(wait_for(lambda: "enabled" in states(start)), "start is available while no game runs")
        pause = self.find("push button", "Pause (unavailable)")
        self.assertIsNotNone(pause)
        self.assertNotIn("enabled", states(pause), "pausing does nothing without a game")

        score = self.find("label", "This game's score")
        self.assertIsNotNone(score)
        self.assertEqual(score.queryValue().currentValue, 0)

        crown = self.find("check box", "High score")
        self.assertIsNotNone(crown)
        self.assertNotIn("checked", states(crown))
        self.press(crown)
        self.assertTrue(wait_for(lambda: "checked" in states(crown)), "the crown shows the records: on")
        self.press(crown)
        self.assertTrue(wait_for(lambda: "checked" not in states(crown)), "this game again: off")

        # A modal box chosen through the bus: the call returns while the box
        # is open.
        about = self.find("menu item", "About Vornhaze")
        self.assertIsNotNone(about)
        began = time.monotonic()
        self.press(about)
        self.assertLess(time.monotonic() - began, 5.0, "the call waited for the box to close")
        ok = self.find("push button", "OK")
        self.assertIsNotNone(ok, "no about box")
        self.press(ok)

        self.press(start)
        playing = self.find("push button", "Pause", 15)
        self.assertIsNotNone(playing, "the game started")
        self.assertTrue(wait_for(lambda: "enabled" in states(playing)))
        self.assertNotIn("enabled", states(self.find("push button", "Playing")), "start does nothing while playing")

        # Enter brings row after row until a piece is pushed over the top.
        window = subprocess.run(["xdotool", "search", "--name", "^Vornhaze$"], capture_output=True, text=True,
                                check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        said = None
        for _ in range(60):
            subprocess.run(["xdotool", "key", "Return"], check=True)
            said = wait_for(lambda: next((n for n in walk(self.app) if n.getRoleName() == "notification"
                                          and n.name.startswith("Game over: ")), None), 0.4)
            if said:
                break
        self.assertIsNotNone(said, "the lost game was not told")
        # The game's own score, which the panel keeps after its end (a row may bring a link by chance).
        self.assertEqual(said.name, "Game over: %d points" % int(score.queryValue().currentValue))


if __name__ == "__main__":
    unittest.main()
