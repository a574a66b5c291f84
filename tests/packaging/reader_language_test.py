#!/usr/bin/python3
"""What a desktop's menu and a software centre show of rootscan in the reader's language:
English on an English desktop, Russian everywhere else (Russian, C, a language with no
texts of ours), as the program itself speaks.

  reader_language_test.py DESKTOP_FILE METAINFO_FILE PROGRAM_FOLDER

PROGRAM_FOLDER holds the program the entry starts: GLib skips an entry whose program is not
on the PATH.

The menu entry is read by GLib's own desktop entry reader (the one GNOME's menus use), in a
process of its own per locale, since GLib reads the language once. The AppStream data is
read by the rule software centres follow: an element of the reader's language, else the
untranslated one.
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

CYRILLIC = re.compile('[\u0400-\u04ff]')
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'

# (environment, English expected)
READERS = [
    ({'LANG': 'en_US.UTF-8', 'LANGUAGE': 'en'}, True),
    ({'LANG': 'en_GB.UTF-8'}, True),
    ({'LANG': 'ru_RU.UTF-8'}, False),
    ({'LANG': 'C'}, False),
    ({'LANG': 'de_DE.UTF-8', 'LANGUAGE': 'de'}, False),
]

MENU_TEXTS = r'''
import sys
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(entry.get_generic_name())
print(entry.get_description())
print(';'.join(entry.get_keywords()))
'''


def menu_texts(desktop, environment, program_folder):
    run = subprocess.run(['/usr/bin/python3', '-c', MENU_TEXTS, desktop],
                         env=dict(environment, PATH=program_folder + ':/usr/bin:/bin'),
                         capture_output=True, text=True, check=True)
    return run.stdout.splitlines()


def software_centre_texts(metainfo, language):
    """Each translatable element's text as a reader of `language` (None: untranslated) sees it."""
    root = ET.parse(metainfo).getroot()
    texts = []

    def shown(parent, tag):
        elements = parent.findall(tag)
        own = [e for e in elements if e.get(XML_LANG) == language]
        untranslated = [e for e in elements if e.get(XML_LANG) is None]
        return own or untranslated

    def text_of(element):
        return ' '.join(''.join(element.itertext()).split())

    texts += [text_of(e) for e in shown(root, 'summary')]
    for description in root.iter('description'):
        texts += [text_of(e) for e in shown(description, 'p')]
    for screenshot in root.iter('screenshot'):
        texts += [text_of(e) for e in shown(screenshot, 'caption')]
    return texts


def main():
    desktop, metainfo, program_folder = sys.argv[1:4]
    failures = []
    for environment, english in READERS:
        for text in menu_texts(desktop, environment, program_folder):
            if not text or bool(CYRILLIC.search(text)) == english:
                failures.append(f'menu under {environment}: "{text}"')
    for language, english in [('en', True), (None, False), ('de', False)]:
        texts = software_centre_texts(metainfo, language)
        if len(texts) < 4:
            failures.append(f'software centre under {language}: only {texts}')
        for text in texts:
            if bool(CYRILLIC.search(text)) == english:
                failures.append(f'software centre under {language}: "{text}"')
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
