#!/usr/bin/env python3
"""Draws the site manager's own icons into resources/icons/ with the glyph
painter of make-icons.py: the web site node, the folder and external-file
nodes and the site manager's toolbar.

    python3 scripts/make-site-icons.py [OUTPUT_FOLDER]
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location('make_icons', os.path.join(HERE, 'make-icons.py'))
icons = importlib.util.module_from_spec(found)
found.loader.exec_module(icons)

SITE_ICONS = [
    ('website_png', 'symbol', 'W'),
    ('toolbar_folder_new_png', 'folder', ''),
    ('toolbar_external_file_png', 'command', 'EX'),
    ('toolbar_page_new_png', 'command', 'NP'),
    ('toolbar_page_clone_png', 'command', 'CP'),
    ('toolbar_page_remove_png', 'danger', 'X'),
    ('toolbar_arrow_up_png', 'symbol', '^'),
    ('toolbar_arrow_down_png', 'symbol', 'V'),
    ('toolbar_arrow_left_png', 'symbol', '<'),
    ('toolbar_arrow_right_png', 'symbol', '>'),
]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), 'resources', 'icons')
    for name, family, text in SITE_ICONS:
        with open(os.path.join(out, name[:-4] + '.png'), 'wb') as f:
            f.write(icons.draw(name, family, text))
    print('make-site-icons: %d icons in %s' % (len(SITE_ICONS), out))


if __name__ == '__main__':
    main()
