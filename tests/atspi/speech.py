#!/usr/bin/python3
"""Drives the program with the keyboard alone while Debian's Orca listens, and checks what Orca
says, read from its debug log ("SPEECH OUTPUT: '...'"), one step at a time.

Orca is started first, as on a blind user's desktop, on the bus and display that run-speech.sh
made. Each step presses keys and waits, on a deadline, until Orca has said every text the step
expects (and then until it falls quiet); it fails naming the step and what was said instead.
The path, in Russian and then in English: every tab, named as Ctrl+Tab brings it, the first list
of each with its caption and item, an arrow's new item (ranges and bounds as they are said), a
typed value's tip and the item Enter chooses, a list emptied by another of its group, a question
and the list it leaves the focus at, a heading chosen for a diagnosis, a reset, a result gone out
of date, the result's menu, the protocol saved as PDF and a save that fails, the mode first on
the tabs that have one, the APGAR mode with the CRIB lists under it out of reach, the radio items
with their state, the results after "Расчет", and the about window closed by Esc; where a step
names texts said once, a second utterance of one fails it. Prints what Orca said at each step and the time taken.

Usage: speech.py PROGRAM LOG WORK_FOLDER [LANGUAGE...]   (ru and en unless named)
"""
import codecs
import json
import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

STEP_TIMEOUT = 30.0   # seconds for Orca to say what a step expects, on a slow machine
QUIET = 0.4           # seconds without a new utterance that end a step
QUIET_TIMEOUT = 5.0
WINDOW_TITLE = "объективизация состояния больного."
WINDOW_TITLE_EN = "Severity of the patient's condition"

# The steps are written in the words of Orca 43 (Debian 12); a newer Orca (48 on Debian 13) says
# these otherwise, and lists the tabs' list no more when the window opens. Panels that Orca 43
# names as the focus enters them from the tab bar, a newer one passes over in silence.
NEWER_ORCA_WORDS = {"push button": "button", "page tab list": "page tab"}
OLDER_ORCA_ONLY = "\0older Orca only\0"
ORCA_VERSION = 0  # Orca's major version, asked when it starts


def orca_version():
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True, check=False).stdout
    found = re.search(r"(\d+)\.\d+", said)
    return int(found.group(1)) if found else 0


def entered_panel(name):
    """A panel's name that Orca 43 says as the focus enters it from the tab bar."""
    return OLDER_ORCA_ONLY + name


def in_orca_words(text):
    if text.startswith(OLDER_ORCA_ONLY):
        return text[len(OLDER_ORCA_ONLY):] if ORCA_VERSION <= 43 else None
    if ORCA_VERSION > 43:
        for old, new in NEWER_ORCA_WORDS.items():
            text = text.replace(old, new)
    return text


def radio_item(name, state):
    """A radio item with its state as Orca says it: Orca 43 its name, then its state and role;
    a newer one all in one utterance."""
    return f"{name}. | {state} radio button" if ORCA_VERSION <= 43 else f"{name} {state} radio button"


PANEL = re.compile(r"(.+?)\s+panel\.?$", re.S)
RADIO_STATE = re.compile(r"(not )?selected radio button\.?$")


def tutorial_of_list(utterance, name):
    """Whether a newer Orca said a list view's name again as its tutorial: Qt 6.8 gives an item
    view's name as its help text as well, and Qt has no public way to give it another."""
    pattern = rf"{re.escape(name.strip())} List with \d+ items {re.escape(name.strip())}"
    return ORCA_VERSION > 43 and re.fullmatch(pattern, utterance.strip(" .")) is not None


def doubled(said, expected):
    """What a step said twice: an utterance right after the same one, an utterance that ends
    with an expected text it has said already (a list's item as its name and its value), or a
    panel's name said again alone (a group's title as the panel the focus enters and as the name
    of the buttons' group or of the list in it). Not a radio item's own name, which its state
    follows (a mode named as its tab is)."""
    bare = [u.strip(" .") for u in said]
    found = [a for a, b in zip(said, said[1:]) if a.strip(" .") and a.strip(" .") == b.strip(" .")]
    found += [f"{e!r} in {u!r}" for u in said for e in expected
              if e.strip() and u.count(e) > 1 and u.rstrip(" .").endswith(e.rstrip(" ."))
              and not tutorial_of_list(u, e)]
    panels = [m.group(1).strip() for m in map(PANEL.match, said) if m]
    found += [f"{u!r} as a panel and alone" for u, after in zip(bare, bare[1:] + [""])
              if u in panels and not RADIO_STATE.match(after)]
    return found


def key_gap():
    """Seconds between the keys of a step: a newer Orca drops the speech of a focus or an item
    that the next key overtakes."""
    return 0.25 if ORCA_VERSION > 43 else 0.0


# Orca ends a logged utterance with the voice it used: "{...}", or None without one; an inserted
# text it echoes, with "[{...}]".
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{|None|\[\{)", re.S)
MARK = "SPEECH OUTPUT: '"


class SpeechLog:
    """The utterances of Orca's debug output, read as Orca writes it and kept in a file.

    Orca writes its debug log through Python's buffer, which a file keeps until 8 KiB gather:
    the last words of a step would wait for the next. Written to a terminal, each line goes out
    at once, so Orca's log is a pseudo-terminal that this reads."""

    def __init__(self, path):
        self.master, self.terminal = pty.openpty()
        tty.setraw(self.terminal)  # no line feeds turned into two characters
        self.copy = open(path, "w", encoding="utf-8")
        self.lock = threading.Lock()
        self.received = []
        self.pending = ""
        self.utterances = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        # Read at all times: a terminal that is not read stops its writer when it fills.
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            text = decoder.decode(data)
            self.copy.write(text)
            self.copy.flush()
            with self.lock:
                self.received.append(text)

    def poll(self):
        with self.lock:
            self.pending += "".join(self.received)
            self.received.clear()
        while True:
            start = self.pending.find(MARK)
            if start < 0:
                self.pending = self.pending[-len(MARK):]
                return
            match = UTTERANCE.match(self.pending, start)
            if not match:  # the rest of it is not written yet
                self.pending = self.pending[start:]
                return
            self.utterances.append(match.group(1))
            self.pending = self.pending[match.end():]

    def since(self, mark):
        self.poll()
        return self.utterances[mark:]

    def mark(self):
        self.poll()
        return len(self.utterances)


def spoken(utterances):
    """What was said, without the echo of the keys pressed (a key's name and a blank)."""
    return [u for u in utterances if not u.endswith(" ")]


class Run:
    def __init__(self, log, orca, program):
        self.log = log
        self.orca = orca
        self.program = program
        self.transcript = []

    def alive(self):
        if self.orca.poll() is not None:
            sys.exit(f"FAIL: Orca ended (exit status {self.orca.returncode})")
        if self.program is not None and self.program.poll() is not None:
            sys.exit(f"FAIL: the program ended (exit status {self.program.returncode})")

    def wait_for(self, mark, expected, what, timeout=STEP_TIMEOUT):
        """Waits until every expected text is in what Orca said since mark, then until it is
        quiet; returns what it said."""
        expected = [e for e in map(in_orca_words, expected) if e is not None]
        deadline = time.monotonic() + timeout
        while True:
            said = spoken(self.log.since(mark))
            text = " | ".join(said)
            if all(e in text for e in expected):
                break
            if time.monotonic() > deadline:
                sys.exit(f"FAIL: {what}: Orca did not say {[e for e in expected if e not in text]}; "
                         f"it said: {said}")
            self.alive()
            time.sleep(0.05)
        count, quiet_since, deadline = len(self.log.utterances), time.monotonic(), time.monotonic() + QUIET_TIMEOUT
        while time.monotonic() - quiet_since < QUIET and time.monotonic() < deadline:
            time.sleep(0.05)
            if len(self.log.since(0)) != count:
                count, quiet_since = len(self.log.utterances), time.monotonic()
        said = spoken(self.log.since(mark))
        # The tab control's stack of pages is no place of its own for a listener.
        if any("layered pane" in u for u in said):
            sys.exit(f"FAIL: {what}: Orca said the stack of pages as a layered pane; it said: {said}")
        if doubled(said, expected):
            sys.exit(f"FAIL: {what}: Orca said twice {doubled(said, expected)}; it said: {said}")
        return said

    def step(self, what, keys, expected, once=()):
        """Presses keys and waits for the expected texts; each text of once is in one utterance
        at most (nothing said twice for the keys)."""
        mark = self.log.mark()
        for index, key in enumerate(keys):
            if index:
                time.sleep(key_gap())
            subprocess.run(["xdotool", "key", "--delay", "60", key], check=True)
        said = self.wait_for(mark, expected, what)
        self.transcript.append((what, " ".join(keys), said))
        for text in once:
            times = [u for u in said if text in u]
            if len(times) > 1:
                sys.exit(f"FAIL: {what}: Orca said {text!r} {len(times)} times: {said}")


def orca_preferences(folder):
    """Orca's own settings, in a folder of their own: speech on, no speech server (nothing to
    hear on a machine without sound; Orca still logs each utterance). Switching speech off
    instead (-d speech) would also silence the messages Orca presents, such as notifications.
    No echo of the keys pressed: a newer Orca says their names as it says any text."""
    os.makedirs(folder, exist_ok=True)
    general = {"enableSpeech": True, "speechServerFactory": "", "enableBraille": False, "enableKeyEcho": False}
    settings = {"general": general,
                "profiles": {"default": dict(general, profile=["Default", "default"])},
                "pronunciations": {}, "keybindings": {}}
    with open(os.path.join(folder, "user-settings.conf"), "w", encoding="utf-8") as file:
        json.dump(settings, file)


def start_orca(work, log):
    prefs = os.path.join(work, "orca")
    orca_preferences(prefs)
    # Orca refuses to start while any other Orca of this user runs, on whatever display or bus:
    # this one lives on a private bus and display, so it is told of none.
    shim = os.path.join(work, "bin")
    os.makedirs(shim, exist_ok=True)
    with open(os.path.join(shim, "pgrep"), "w", encoding="utf-8") as file:
        file.write("#!/bin/sh\nexit 1\n")
    os.chmod(os.path.join(shim, "pgrep"), 0o755)
    env = dict(os.environ, PATH=shim + os.pathsep + os.environ["PATH"], LC_ALL="C.UTF-8", LANGUAGE="")
    out = open(os.path.join(work, "orca.out"), "w", encoding="utf-8")
    # The debug log goes to the terminal, which Orca opens again by its name.
    terminal = os.ttyname(log.terminal)
    return subprocess.Popen(["orca", "--user-prefs", prefs, "--debug-file", terminal],
                            env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)


def path_through_every_tab(run, english):
    """The keys of one session and what Orca must say at each, in the program's language. The focus
    starts on the tab bar."""
    step = run.step

    def say(russian, in_english):
        return in_english if english else russian

    # APACHE-III: a list's caption and item, an arrow, a typed value, a question.
    step("Tab to the first list of APACHE-III, at its title: not chosen, the title said once", ["Tab"],
         [entered_panel(say("Физиологическая шкала", "Acute physiology")), say("Пульс", "Heart rate"), "combo box",
          say("не выбрано", "not chosen")], once=[say("Пульс", "Heart rate")])
    step("Down: the next item, as it is said", ["Down"], [say("не более 39", "39 or less")])
    step("Down again", ["Down"], [say("от 40 до 49", "40 to 49")])
    step("typing 123: the tip of the whole number alone", ["1", "2", "3"],
         [say("123 в минуту: от 120 до 139", "123 per minute: 120 to 139"), say("балл", "point")],
         once=["notification"])
    step("Enter: the item chosen", ["Return"], [say("от 120 до 139", "120 to 139")])
    step("Shift+Tab back: the list with its caption and item", ["Tab", "shift+Tab"],
         [say("Пульс", "Heart rate"), say("от 120 до 139", "120 to 139")])
    # Another unit from the list's menu renames its caption, which is heard as the menu closes.
    step("to the creatinine list", ["Tab"] * 8, [say("Креатинин", "Creatinine"), "combo box"])
    before = [u for u in run.transcript[-1][2] if "combo box" in u][-1]
    step("the menu key: the unit menu, named as it opens, at the unit in use", ["shift+F10"],
         [say("Меню единиц", "Unit menu"), say("Единицы", "Units"), "checked"])
    step("Down, Enter: the other unit, the list's caption renamed", ["Down", "Return"],
         [say("Креатинин", "Creatinine"), "combo box"])
    # Orca 43 says the list anew, a newer one its new name; neither the caption as it was.
    renamed = [u for u in run.transcript[-1][2] if say("Креатинин", "Creatinine") in u and u not in before]
    if not renamed:
        sys.exit(f"FAIL: the caption after another unit is as before, {before!r}: {run.transcript[-1][2]}")
    old_caption = before.split(" combo box")[0].strip(" .")
    if any(old_caption in u for u in run.transcript[-1][2]):
        sys.exit(f"FAIL: the old caption {old_caption!r} said as the unit menu closed: {run.transcript[-1][2]}")
    step("back to the pulse list", ["shift+Tab"] * 8, [say("Пульс", "Heart rate"), "combo box"])
    # One of two lists counts: choosing A-aDO2 empties PaO2, which is said.
    step("to the PaO2 list", ["Tab"] * 4, [say("Ра кислор. мм рт. ст.", "PaO2 mm Hg"), "combo box"])
    step("Down: PaO2 chosen", ["Down"], [say("не более 49", "49 or less")])
    step("Tab, Down: A-aDO2 chosen, PaO2 emptied and said so", ["Tab", "Down"],
         [say("менее 100", "under 100"), say("Сброшен список «Ра кислор. мм рт. ст.»", 'List "PaO2 mm Hg" cleared')])
    step("back to the pulse list", ["shift+Tab"] * 5, [say("Пульс", "Heart rate")])
    step("to Расчет", ["shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"],
         [say("Расчет", "Calculate"), "push button"])
    step("Расчет with a list unchosen: the question names it as its caption does", ["space"],
         [say("Среднее АД?", "Mean arterial pressure?")])
    step("the question closed: at the list it asked for", ["Return"],
         [say("Среднее АД", "Mean arterial pressure"), "combo box"])
    # Every list answered (one of each one-of group), a heading chosen in place of a diagnosis.
    answers = []
    for answered in [True, True, True, False, True, True, True, True, True, True, True, True, True,
                     True, True, True, True, False, False, False, True, True]:
        answers += ["Down", "Tab"] if answered else ["Tab"]
    step("every list answered, on to the diagnoses", answers,
         [say("неоперированные больные", "non-operative"), "radio button"])
    step("into the diagnoses, the first row chosen: a heading", ["Tab", "Down", "Up"],
         [say("СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ", "CARDIOVASCULAR")])
    step("Расчет with a heading chosen: the question names it", ["Tab", "space"],
         [say("Выберите диагноз под заголовком «СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ»",
              'Choose a diagnosis under the heading "CARDIOVASCULAR"')])
    step("the question closed: at the diagnoses, at the row chosen", ["Return"],
         [say("Категория патологии", "Diagnostic category"), "List",
          say("СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ", "CARDIOVASCULAR")])
    step("to Сброс", ["Tab"] * 3, [say("Сброс", "Reset"), "push button"])
    step("Сброс: said", ["space"], [say("Сброшено", "Reset: the inputs")])

    # CRIB: the tab named, lists that start at a value, the result, and the result gone stale.
    step("Ctrl+Tab to CRIB and APGAR: the tab and its mode, first", ["ctrl+Tab"],
         [say("шкала CRIB и АПГАР", "CRIB and Apgar"), "CRIB", "selected radio button"])
    step("Tab: the first list, its item said once", ["Tab"],
         [say("вес при рождении (г)", "birth weight (g)"), say("более 1350", "over 1350")],
         once=[say("более 1350", "over 1350"), say("вес при рождении (г)", "birth weight (g)")])
    step("Down: the next item", ["Down"], [say("от 1350 до 851", "1350 to 851")])
    step("to Расчет", ["Tab"] * 6, [say("Расчет", "Calculate"), "push button"])
    step("Расчет: the CRIB result", ["space"], [say("индекс оценки по шкале CRIB равен", "CRIB score:")])
    step("Shift+F10: the result's menu, as it opens, named, at its first command", ["shift+F10"],
         [say("Меню результата", "Result menu"), say("Копировать", "Copy")])
    step("Esc: the menu closed, the focus still on the result", ["Escape"], [])
    # The protocol saved as PDF: the dialog's name field takes the name, and the file is said.
    step("Ctrl+S: the file dialog", ["ctrl+s"], [say("Сохранить протокол", "Save")])
    name = say("savedru", "saveden")
    step("a name typed, Enter: the protocol saved, with its name", ["ctrl+a"] + list(name) + ["Return"],
         [say("Протокол сохранен: ", "Score report saved: ") + name + ".pdf"],
         once=[say("индекс оценки по шкале CRIB", "CRIB score")])
    # A name in a folder that is not there: the warning is read with its cause, then the dialog again.
    step("Ctrl+S again", ["ctrl+s"], [say("Сохранить протокол", "Save")])
    step("a name in a missing folder: the warning read, with its cause",
         ["ctrl+a"] + list("nofolder") + ["slash", "x", "Return"],
         [say("Протокол не сохранен.", "The protocol was not saved."), say("не найдена", "does not exist")])
    step("OK: the file dialog again", ["Return"], [say("Сохранить протокол", "Save")])
    step("Esc: the dialog closed, at the result again", ["Escape"], [say("индекс оценки по шкале CRIB", "CRIB score")])
    step("back to the last CRIB list", ["shift+Tab"] * 2, ["combo box"])
    step("Down: the result is said to be out of date", ["Down"],
         [say("результат не соответствует вводу", "the result does not match the input")])
    # APGAR mode: the CRIB lists under its panel are out of reach.
    step("back to the mode, first on the tab", ["shift+Tab"] * 6, ["CRIB", "selected radio button"])
    step("Right: APGAR", ["Right"], [say("АПГАР", "Apgar"), "selected"])
    step("Tab: the minute the score is counted at, its caption once", ["Tab"],
         [say("Минута жизни", "Minute of life"), "selected radio button"], once=[say("Минута жизни", "Minute of life")])
    step("Tab: the first APGAR list, not a hidden CRIB list", ["Tab"], [say("ЧСС", "Heart rate"), "combo box"])
    step("Shift+Tab three times: past the minute and the mode to the tab bar, no hidden list between",
         ["shift+Tab", "shift+Tab", "shift+Tab"], ["page tab"])
    step("Tab: the mode again", ["Tab"], [say("АПГАР", "Apgar score"), "selected radio button"])
    step("Left: back to CRIB", ["Left"], [radio_item("CRIB", "selected")])

    # SAPS II: the first list with its caption and its normal item, then an arrow each way.
    step("Ctrl+Tab to SAPS II: the mode first", ["ctrl+Tab"],
         [say("шкала SAPS -II и Глазго", "SAPS II and Glasgow"), "selected radio button"])
    step("Tab: the first list, its item once", ["Tab"],
         [say("ЧСС в минуту", "Heart rate per minute"), say("от 70 до 119", "70 to 119")],
         once=[say("от 70 до 119", "70 to 119")])
    step("Down, Up: the item after, then back", ["Down", "Up"], [say("от 120 до 159", "120 to 159"), say("от 70 до 119", "70 to 119")])

    # Children's Glasgow: the radio items with their state, a question, the result.
    step("Ctrl+Tab to the children's Glasgow", ["ctrl+Tab"], [say("старше года", "over 1 year"), "selected radio button"])
    step("Tab to the eye items", ["Tab"], [say("Открывание глаз", "Eye opening"), say("Самостоятельное", "Spontaneous"),
                                           "not selected radio button"])
    step("Down: the next item, unchecked", ["Down"], [say("По команде (окрике)", "To voice"), "not selected radio button"])
    step("Up: back to the first", ["Up"], [say("Самостоятельное", "Spontaneous"), "not selected radio button"])
    step("Space checks the item", ["space"], ["selected"])
    step("Tab to the motor items", ["Tab"], [say("Двигательная активность", "Motor response"),
                                             say("Выполняет команды врача", "Obeys commands"),
                                             "not selected radio button"])
    step("to Расчет", ["Tab", "Tab"], [say("Старше 5 лет", "over 5 yr"), say("Расчет", "Calculate"), "push button"])
    step("Расчет with the motor items unchosen: the question", ["space"],
         [say("оцените двигательную активность!", "Motor response?")])
    step("the question closed", ["Return"], [say("Расчет", "Calculate")])
    step("back to the motor items", ["shift+Tab", "shift+Tab"], [say("Выполняет команды врача", "Obeys commands")])
    step("Space checks the motor item", ["space"], ["selected"])
    step("Tab to the verbal items", ["Tab", "Tab"], [say("Словесный контакт", "Verbal response"), "not selected radio button"])
    step("Space checks the verbal item", ["space"], ["selected"])
    step("to Расчет", ["Tab"], [say("Расчет", "Calculate"), "push button"])
    step("Расчет: the result", ["space"],
         [say("Оценка ребенка по шкале Глазго в баллах составляет 14", "Paediatric Glasgow score: 14")])

    # The about window: opened from the keyboard, closed by Esc.
    step("Ctrl+F1: the about window", ["ctrl+F1"], [say("о программе", "About")])
    step("Esc closes it: at the result again, said once", ["Escape"], [say(WINDOW_TITLE, WINDOW_TITLE_EN)],
         once=[say("Оценка ребенка по шкале Глазго", "Paediatric Glasgow score")])


    # SOFA: a list heard by the caption beside it, a typed ratio's tip, the item Enter chooses.
    step("Ctrl+Tab to SOFA: the first list", ["ctrl+Tab"],
         [say("Респираторная поддержка", "Respiratory support"), say("без поддержки", "no support")])
    step("Tab past the supports to PaO2/FiO2", ["Tab", "Tab", "Tab"], ["PaO2/FiO2", say("не оценено", "not assessed")])
    step("typing 80/0,5: the tip of the whole ratio alone", ["8", "0", "slash", "0", "comma", "5"],
         ["80/0", say("от 151 до 199", "151 to 199")], once=["notification"])
    step("Enter: the item chosen", ["Return"], [say("от 151 до 199", "151 to 199")])
    # Without a support SOFA and SOFA-2 both give the ratio of 160 two points; the result label
    # takes the focus and is read.
    step("Tab through the tab to Расчет", ["Tab"] * 36, [say("Расчет", "Calculate"), "push button"])
    step("Расчет: both versions' points", ["space"],
         [say("Баллы органов, SOFA | SOFA-2", "Organ points, SOFA | SOFA-2"), say("Дыхание: 2 | 2", "Respiration: 2 | 2")])
    # One more step is the first tab again: the path has been through every tab there is.
    step("Ctrl+Tab round to APACHE-III", ["ctrl+Tab"], [say("система APACHE-III", "APACHE III"), "panel"])

def main():
    global ORCA_VERSION
    ORCA_VERSION = orca_version()
    program_path, log_path, work = sys.argv[1:4]
    languages = sys.argv[4:] or ["ru", "en"]
    began = time.monotonic()
    log = SpeechLog(log_path)
    orca = start_orca(work, log)
    run = Run(log, orca, None)
    try:
        run.wait_for(0, ["Screen reader on."], "Orca starting", timeout=60)
        for language in languages:
            # The program finds the screen reader on the bus, as a user's desktop would have it.
            run.program = subprocess.Popen([program_path, "--lang", language],
                                           env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            mark = log.mark()
            title = WINDOW_TITLE_EN if language == "en" else WINDOW_TITLE
            run.wait_for(mark, [title, "page tab list"], f"the window and its focus ({language})", timeout=60)
            run.transcript.append((f"start ({language})", "", spoken(log.since(mark))))
            path_through_every_tab(run, language == "en")
            run.program.terminate()
            run.program.wait(timeout=10)
            run.program = None
    finally:
        for process in (run.program, orca):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        for what, keys, said in run.transcript:
            print(f"{what} [{keys}]: {said}")
    print(f"Orca {ORCA_VERSION} said what every step expects, nothing twice; "
          f"{len(run.transcript)} steps in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
