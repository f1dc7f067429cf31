#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under Xvfb in several desktop languages, read through
AT-SPI as a screen reader would: the title, the button's captions, the help
line, a piece's name, every menu item and a message box with its buttons, in
the language the desktop asks for, and the tile of Puzzle > New's chooser
named by the puzzle's name in that language; with LANG=C every text is the
English of the code.

Usage: under_xvfb.sh language_e2e.py PROGRAM BUILD_DIR (the X server is
tests/support's, on $DISPLAY).
Exit code 77 (skipped) when Xvfb, D-Bus or AT-SPI cannot be had.
Every step waits for what it needs (a node on the accessibility bus, a menu
mapped under the pointer, the game ended), never for a fixed time.
Set TESSARINO_LANGUAGE_SCREENSHOTS=DIR to keep a screenshot per language."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
PROGRAM, BUILD = (os.path.abspath(a) for a in sys.argv[1:3])
DEFAULT_PUZZLE = "P016 - Merry Xmas"

# What each desktop language shows. Menu items in menu order, submenus after
# their own item. The box is Puzzle > Exit's question after a move.
EXPECTED = {
    "C": {
        "env": {"LANG": "C", "LC_ALL": "C", "LANGUAGE": None, "LC_MESSAGES": None},
        "title": "Puzzle: Merry Xmas (16 pieces).",
        "start": "Start", "show": "Show",
        "hint": "Push the START button to begin...",
        "instructions": "Click a puzzle piece to select it for moving (to unselect it, click it again). "
                        "Then click at the position, where you think, it fits correctly (the piece, that was there, "
                        "being placed at its old position). You may view the completed puzzle with the SHOW button "
                        "and restore it as it is now, later.",
        "menus": ["Puzzle", "New ...", "Open ...", "Save As ...", "Exit", "Update", "Puzzle download",
                  "Options", "State files override", "Ask before overriding a file",
                  "Override files without asking", "Never override state files", "State files deletion",
                  "Ask before deleting a file", "Automatically delete files", "Never delete state files",
                  "Ask for state saving on exit", "Sound", "Help", "Help", "About"],
        "question": "Puzzle state not saved. Do you want to save it before exiting?",
        "piece": "Piece, row 1, column 1",
        "tile": "Merry Xmas, 16 pieces",
        "yes": "Yes", "no": "No",
    },
    "de": {
        "env": {"LANGUAGE": "de", "LANG": "C.UTF-8", "LC_ALL": None, "LC_MESSAGES": None},
        "title": "Puzzle: Frohe Weihnachten (16 Teile).",
        "start": "Start", "show": "Zeigen",
        "hint": "Drück auf START, dann geht es los ...",
        "instructions": "Klick ein Teil an, dann ist es ausgewählt (noch ein Klick, und es ist wieder frei). "
                        "Dann klick auf den Platz, wo es hingehört: Die beiden Teile tauschen ihre Plätze. "
                        "Mit ZEIGEN siehst du das ganze Bild, und mit WEITER spielst du danach weiter.",
        "menus": ["Puzzle", "Neues Puzzle ...", "Spielstand laden ...", "Spielstand speichern ...", "Beenden",
                  "Mehr", "Neue Puzzles holen", "Einstellungen", "Spielstand überschreiben",
                  "Vorher fragen, ob überschrieben wird", "Ohne Fragen überschreiben",
                  "Nie einen Spielstand überschreiben", "Spielstand löschen", "Vorher fragen, ob gelöscht wird",
                  "Von selbst löschen", "Nie einen Spielstand löschen",
                  "Beim Beenden fragen, ob gespeichert wird", "Töne", "Hilfe", "Hilfe", "Über Tessarino"],
        "question": "Dein Spiel ist noch nicht gespeichert. Willst du es vor dem Beenden speichern?",
        "piece": "Teil, Reihe 1, Spalte 1",
        "tile": "Frohe Weihnachten, 16 Teile",
        "yes": "Ja", "no": "Nein",
    },
    "ja": {
        "env": {"LANG": "ja_JP.UTF-8", "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None},
        "title": "パズル：メリー クリスマス（16 ピース）",
        "start": "スタート", "show": "みる",
        "hint": "「スタート」を おして はじめよう…",
        "instructions": "ピースを クリックして えらんでね（もう いちど クリックすると やめられるよ）。つぎに、その "
                        "ピースが はいる ばしょを クリックすると、ふたつの ピースが いれかわるよ。「みる」で えの "
                        "ぜんたいが みられて、「つづける」で ゲームに もどれるよ。",
        "menus": ["パズル", "あたらしい パズル...", "セーブから つづける...", "セーブする...", "おわる", "もっと",
                  "パズルを ダウンロード", "せってい", "セーブファイルの うわがき", "うわがきする まえに きく",
                  "きかずに うわがきする", "セーブファイルを うわがきしない", "セーブファイルの さくじょ",
                  "けす まえに きく", "じどうで けす", "セーブファイルを けさない", "おわる ときに セーブするか きく", "おと",
                  "ヘルプ", "ヘルプ", "Tessarino について"],
        "question": "まだ セーブして いないよ。おわる まえに セーブする？",
        "piece": "ピース、1 ぎょう 1 れつ",
        "tile": "メリー クリスマス, 16 ピース",
        "yes": "はい(Y)", "no": "いいえ(N)",
    },
}

failures = []
passes = []


def fail(text):
    failures.append(text)
    print(f"FAIL {text}")


def check(what, got, expected):
    if got == expected:
        passes.append(what)
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")
        print(f"FAIL {what}: got {got!r}, expected {expected!r}")
    else:
        print(f"ok   {what}")


def wait_for(condition, seconds=60.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # the accessible tree changes under our feet
            value = None
        if value:
            return value
        time.sleep(0.1)
    return None


def start_services(work):
    display = os.environ.get("DISPLAY")
    if not display:
        return None
    procs = []
    try:
        out = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True,
                             env=dict(os.environ, DISPLAY=display), timeout=60).stdout
    except (FileNotFoundError, subprocess.TimeoutExpired):
        return None
    env = {"DISPLAY": display}
    dbus_pid = None
    for line in out.splitlines():
        if line.startswith("DBUS_SESSION_BUS_ADDRESS="):
            env["DBUS_SESSION_BUS_ADDRESS"] = line.split("=", 1)[1].rstrip(";").strip("'")
        if line.startswith("DBUS_SESSION_BUS_PID="):
            dbus_pid = int(line.split("=", 1)[1].rstrip(";"))
    if "DBUS_SESSION_BUS_ADDRESS" not in env:
        return None
    os.environ.update(env)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    procs.append(bus)
    # A game that starts before the launcher has taken its name on the session
    # bus finds no accessibility bus and never shows up on it: the first
    # language would fail now and then. Wait until the launcher answers.
    if not wait_for(accessibility_bus_answers):
        stop_services(procs, dbus_pid)
        return None
    return procs, dbus_pid


def stop_services(procs, dbus_pid):
    for proc in reversed(procs):
        proc.terminate()
        proc.wait()
    if dbus_pid:
        try:
            os.kill(dbus_pid, 15)
        except ProcessLookupError:
            pass


def accessibility_bus_answers():
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           capture_output=True, text=True, timeout=5)
    return reply.returncode == 0 and "string" in reply.stdout


def find(node, role=None, name=None):
    """Every descendant with that role (and name), in tree order."""
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if (role is None or child.getRoleName() == role) and (name is None or child.name == name):
            found.append(child)
        found.extend(find(child, role, name))
    return found


def centre(node):
    import pyatspi
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2, e.width


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def window_under(x, y):
    """The X window the pointer is over once it stands at x, y."""
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True,
                         check=True).stdout
    return dict(line.split("=", 1) for line in out.split() if "=" in line).get("WINDOW")


def game_windows():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^tessarino$"],
                         capture_output=True, text=True).stdout
    return out.split()


def the_game_app():
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tessarino" and find(app, "frame"):
            return app
    return None


def play(language, expected, work):
    print(f"-- desktop language {language}")
    folder = os.path.join(work, language)
    os.makedirs(os.path.join(folder, "puzzles"))
    shutil.copytree(os.path.join(BUILD, "puzzles", DEFAULT_PUZZLE), os.path.join(folder, "puzzles", DEFAULT_PUZZLE))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", HOME=folder)
    for key, value in expected["env"].items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    game = subprocess.Popen([PROGRAM], cwd=folder, env=env, stderr=subprocess.PIPE)
    try:
        app = wait_for(the_game_app)
        if app is None:
            fail(f"{language}: the game never appeared on the accessibility bus")
            return
        frame = find(app, "frame")[0]
        label = wait_for(lambda: [n for n in find(frame, "label") if n.name.startswith(expected["title"][:3])])
        check(f"{language} title", label[0].name if label else None, expected["title"])
        # The pieces are push buttons too, larger than the action button.
        buttons = [n for n in find(frame, "push button") if centre(n)[2] > 0]
        button = [n for n in buttons if n.queryComponent().getExtents(0).height < 60][-1]
        cells = [n for n in buttons if n.queryComponent().getExtents(0).height >= 60]
        check(f"{language} first piece", cells[0].name if cells else None, expected["piece"])
        check(f"{language} caption", button.name, expected["start"])
        memo = find(frame, "text")[0]
        check(f"{language} help line", memo.queryText().getText(0, -1), expected["hint"])
        check(f"{language} menus", [n.name for n in find(find(frame, "menu bar")[0], "menu item")],
              expected["menus"])

        # Puzzle > New: the chooser's tile is named by the puzzle, in the
        # desktop's language, once its picture is read.
        puzzle_menu = find(find(frame, "menu bar")[0], "menu item")[0]
        new_item = find(puzzle_menu, "menu item")[0]
        chooser = None
        for _ in range(3):
            x, y, _ = centre(puzzle_menu)
            click(x, y)
            if wait_for(lambda: centre(new_item)[1] > 20, 5):
                x, y, _ = centre(new_item)
                click(x, y)
            chooser = wait_for(lambda: [n for n in find(app, "dialog") if find(n, "list")], 5)
            if chooser:
                break
            subprocess.run(["xdotool", "key", "Escape"])
        if not chooser:
            fail(f"{language}: Puzzle > New showed no chooser")
        else:
            tiles = wait_for(lambda: [n.name for n in find(find(chooser[0], "list")[0])
                                      if n.name == expected["tile"]])
            check(f"{language} chooser tile", tiles[0] if tiles else None, expected["tile"])
            cancel = [n for n in find(chooser[0], "push button")][-1]
            cancel.queryAction().doAction(0)
            wait_for(lambda: not find(app, "dialog"))

        button.queryAction().doAction(0)
        wait_for(lambda: button.name == expected["show"])
        check(f"{language} caption after Start", button.name, expected["show"])
        check(f"{language} help line after Start", memo.queryText().getText(0, -1), expected["instructions"])
        if "TESSARINO_LANGUAGE_SCREENSHOTS" in os.environ:
            subprocess.run(["import", "-window", "root",
                            os.path.join(os.environ["TESSARINO_LANGUAGE_SCREENSHOTS"], f"game-{language}.png")])
        # One move, so that Exit has a game to ask about. The game takes the
        # clicks in the order they come, the menu's after these.
        main_window = wait_for(lambda: game_windows()[0] if len(game_windows()) == 1 else None)
        for cell in cells[1:3]:
            x, y, _ = centre(cell)
            click(x, y)

        # Puzzle > Exit with real clicks: the second once the menu stands
        # under the pointer (the open menu is a window of its own).
        puzzle_menu = find(find(frame, "menu bar")[0], "menu item")[0]
        exit_item = find(puzzle_menu, "menu item")[3]
        x, y, _ = centre(puzzle_menu)
        click(x, y)
        if not wait_for(lambda: centre(exit_item)[1] > 20):
            fail(f"{language}: the Puzzle menu did not open")
            return
        x, y, _ = centre(exit_item)
        if not wait_for(lambda: window_under(x, y) not in (None, main_window)):
            fail(f"{language}: the Puzzle menu never showed under the pointer")
            return
        click(x, y)
        box = wait_for(lambda: [n for n in find(app) if n.getRoleName() in ("alert", "dialog")])
        if not box:
            fail(f"{language}: Exit asked nothing")
            return
        texts = [n.name for n in find(box[0], "label")]
        check(f"{language} box text", expected["question"] in texts, True)
        buttons = [n for n in find(box[0], "push button") if n.queryComponent().getExtents(0).width > 0]
        names = [b.name for b in buttons]
        check(f"{language} box buttons", sorted(names), sorted([expected["yes"], expected["no"]]))
        if "TESSARINO_LANGUAGE_SCREENSHOTS" in os.environ:
            subprocess.run(["import", "-window", "root",
                            os.path.join(os.environ["TESSARINO_LANGUAGE_SCREENSHOTS"], f"box-{language}.png")])
        no = [b for b in buttons if b.name == expected["no"]]
        if no:
            no[0].queryAction().doAction(0)
        game.wait(60)
        with open(os.path.join(folder, "tessarino.conf"), "rb") as settings:
            check(f"{language} settings file", settings.read(), b"1000101\r\n")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def main():
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("SKIPPED: python3-pyatspi is not installed")
        return SKIP
    if not os.path.isdir(os.path.join(BUILD, "puzzles", DEFAULT_PUZZLE)):
        print("SKIPPED: the shipped puzzles are not built")
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        services = start_services(work)
        if services is None:
            print("SKIPPED: no X server, D-Bus session or accessibility bus could be started")
            return SKIP
        procs, dbus_pid = services
        try:
            for language, expected in EXPECTED.items():
                play(language, expected, work)
        finally:
            stop_services(procs, dbus_pid)
    print(f"{len(passes)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
