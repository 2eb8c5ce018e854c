#!/usr/bin/env python3
"""Draws the program's own icons into resources/icons/.

    python3 scripts/make-icons.py [OUTPUT_FOLDER]

Every icon is a simple glyph: a background shape in the colour of its family
(toolbox group, toolbar, menu) and one to three letters or a small symbol, so
that each kind is told apart at a glance. The names are the names the code
asks for: resources/icons/NAME.png is embedded as "NAME_png", and
resources/icons/pixmaps/NAME.png (the tool pictures that are not PNG byte
arrays in the code) as "NAME". The main toolbar's icons are 32x32, all others
16x16. Only the standard library is used (zlib and struct), so the script runs
on any machine with python3.
"""

import os
import struct
import sys
import zlib

# 3x5 capitals, digits and a few signs; each row is three bits, left to right.
FONT = {
    'A': (0b010, 0b101, 0b111, 0b101, 0b101), 'B': (0b110, 0b101, 0b110, 0b101, 0b110),
    'C': (0b011, 0b100, 0b100, 0b100, 0b011), 'D': (0b110, 0b101, 0b101, 0b101, 0b110),
    'E': (0b111, 0b100, 0b110, 0b100, 0b111), 'F': (0b111, 0b100, 0b110, 0b100, 0b100),
    'G': (0b011, 0b100, 0b101, 0b101, 0b011), 'H': (0b101, 0b101, 0b111, 0b101, 0b101),
    'I': (0b111, 0b010, 0b010, 0b010, 0b111), 'J': (0b001, 0b001, 0b001, 0b101, 0b010),
    'K': (0b101, 0b101, 0b110, 0b101, 0b101), 'L': (0b100, 0b100, 0b100, 0b100, 0b111),
    'M': (0b101, 0b111, 0b111, 0b101, 0b101), 'N': (0b110, 0b101, 0b101, 0b101, 0b101),
    'O': (0b010, 0b101, 0b101, 0b101, 0b010), 'P': (0b110, 0b101, 0b110, 0b100, 0b100),
    'Q': (0b010, 0b101, 0b101, 0b110, 0b011), 'R': (0b110, 0b101, 0b110, 0b101, 0b101),
    'S': (0b011, 0b100, 0b010, 0b001, 0b110), 'T': (0b111, 0b010, 0b010, 0b010, 0b010),
    'U': (0b101, 0b101, 0b101, 0b101, 0b111), 'V': (0b101, 0b101, 0b101, 0b101, 0b010),
    'W': (0b101, 0b101, 0b111, 0b111, 0b101), 'X': (0b101, 0b101, 0b010, 0b101, 0b101),
    'Y': (0b101, 0b101, 0b010, 0b010, 0b010), 'Z': (0b111, 0b001, 0b010, 0b100, 0b111),
    '0': (0b111, 0b101, 0b101, 0b101, 0b111), '1': (0b010, 0b110, 0b010, 0b010, 0b111),
    '2': (0b110, 0b001, 0b010, 0b100, 0b111), '3': (0b110, 0b001, 0b010, 0b001, 0b110),
    '4': (0b101, 0b101, 0b111, 0b001, 0b001), '5': (0b111, 0b100, 0b110, 0b001, 0b110),
    '6': (0b011, 0b100, 0b111, 0b101, 0b111), '7': (0b111, 0b001, 0b010, 0b010, 0b010),
    '8': (0b111, 0b101, 0b111, 0b101, 0b111), '9': (0b111, 0b101, 0b111, 0b001, 0b110),
    '+': (0b000, 0b010, 0b111, 0b010, 0b000), '-': (0b000, 0b000, 0b111, 0b000, 0b000),
    '<': (0b001, 0b010, 0b100, 0b010, 0b001), '>': (0b100, 0b010, 0b001, 0b010, 0b100),
    '/': (0b001, 0b001, 0b010, 0b100, 0b100), '=': (0b000, 0b111, 0b000, 0b111, 0b000),
    '$': (0b011, 0b110, 0b010, 0b011, 0b110), '?': (0b110, 0b001, 0b010, 0b000, 0b010),
    '#': (0b101, 0b111, 0b101, 0b111, 0b101), '|': (0b010, 0b010, 0b010, 0b010, 0b010),
    '^': (0b010, 0b101, 0b000, 0b000, 0b000), '!': (0b010, 0b010, 0b010, 0b000, 0b010), '*': (0b101, 0b010, 0b111, 0b010, 0b101),
}

# Family: (background shape, fill colour, frame colour, letter colour).
FAMILIES = {
    'standard':   ('tile',    (52, 101, 164), (32, 74, 135), (255, 255, 255)),
    'images':     ('tile',    (78, 154, 6), (52, 110, 4), (255, 255, 255)),
    'form':       ('field',   (245, 121, 0), (206, 92, 0), (255, 255, 255)),
    'media':      ('circle',  (204, 0, 0), (164, 0, 0), (255, 255, 255)),
    'navigation': ('bar',     (6, 152, 154), (4, 110, 112), (255, 255, 255)),
    'drawing':    ('diamond', (143, 89, 2), (99, 60, 0), (255, 255, 255)),
    'advanced':   ('tile',    (92, 53, 102), (64, 35, 72), (255, 255, 255)),
    'jquery':     ('circle',  (117, 80, 123), (80, 50, 90), (255, 255, 255)),
    'login':      ('shield',  (46, 52, 54), (20, 24, 26), (252, 233, 79)),
    'extension':  ('tile',    (136, 138, 133), (85, 87, 83), (255, 255, 255)),
    'command':    ('page',    (238, 238, 236), (85, 87, 83), (32, 74, 135)),
    'view':       ('tile',    (211, 215, 207), (85, 87, 83), (46, 52, 54)),
    'format':     ('plain',   (255, 255, 255), (136, 138, 133), (0, 0, 0)),
    'image':      ('tile',    (138, 226, 52), (78, 154, 6), (46, 52, 54)),
    'arrange':    ('plain',   (255, 255, 255), (136, 138, 133), (32, 74, 135)),
    'table':      ('grid',    (255, 255, 255), (85, 87, 83), (164, 0, 0)),
    'danger':     ('plain',   (255, 255, 255), (136, 138, 133), (204, 0, 0)),
    'folder':     ('folder',  (252, 233, 79), (196, 160, 0), (46, 52, 54)),
    'symbol':     ('circle',  (255, 255, 255), (85, 87, 83), (0, 0, 0)),
}

# (name, family, letters). Names ending in "_png" are PNG byte arrays in the
# code; the others are the pictures the code takes in pixmap form.
ICONS = [
    # Object kinds of the toolbox, by group.
    ('toolbox_bookmark_png', 'standard', 'A#'), ('toolbox_line_png', 'standard', '-'),
    ('toolbox_html_png', 'standard', '<>'), ('toolbox_iframe_png', 'standard', 'IF'),
    ('toolbox_marquee_png', 'standard', 'MQ'), ('toolbox_table_png', 'standard', '#'),
    ('toolbox_text_png', 'standard', 'T'),
    ('toolbox_image_png', 'images', 'I'), ('toolbox_imagemap_png', 'images', 'IM'),
    ('toolbox_photoalbum_png', 'images', 'PA'), ('toolbox_gallery_png', 'images', 'PG'),
    ('toolbox_rollover_png', 'images', 'RI'), ('toolbox_rollovertext_png', 'images', 'RT'),
    ('toolbox_slideshow_png', 'images', 'SS'),
    ('toolbox_formwizard_png', 'form', 'FW'), ('toolbox_form_png', 'form', 'F'),
    ('toolbox_button_png', 'form', 'B'), ('toolbox_checkbox_png', 'form', 'CB'),
    ('toolbox_combobox_png', 'form', 'CO'), ('toolbox_editbox_png', 'form', 'E'),
    ('toolbox_fileupload_png', 'form', 'FU'), ('toolbox_radio_png', 'form', 'R'),
    ('toolbox_captcha_png', 'form', '?'), ('toolbox_textarea_png', 'form', 'TA'),
    ('toolbox_flash_png', 'media', 'F'), ('toolbox_html5_audio_png', 'media', 'A5'),
    ('toolbox_html5_video_png', 'media', 'V5'), ('toolbox_audiovideo_png', 'media', 'MP'),
    ('toolbox_vimeo_png', 'media', 'V'), ('toolbox_youtube_png', 'media', 'YT'),
    ('toolbox_cssmenu_png', 'navigation', 'CM'), ('toolbox_megamenu_png', 'navigation', 'MM'),
    ('toolbox_menubar_png', 'navigation', 'MB'), ('toolbox_navbar_png', 'navigation', 'NB'),
    ('toolbox_panelmenu_png', 'navigation', 'PM'), ('toolbox_gomenu_png', 'navigation', 'QM'),
    ('toolbox_slidemenu_png', 'navigation', 'SM'), ('toolbox_tabmenu_png', 'navigation', 'TM'),
    ('toolbox_textmenu_png', 'navigation', 'XM'),
    ('toolbox_drawline_png', 'drawing', '/'), ('toolbox_logo_png', 'drawing', 'LG'),
    ('toolbox_polygon_png', 'drawing', 'PO'), ('toolbox_curve_png', 'drawing', 'CV'),
    ('toolbox_closedcurve_png', 'drawing', 'CC'), ('toolbox_scribble_png', 'drawing', 'SC'),
    ('toolbox_shape_png', 'drawing', 'SH'),
    ('toolbox_blog_png', 'advanced', 'BL'), ('toolbox_carousel_png', 'advanced', 'CA'),
    ('toolbox_contentplaceholder_png', 'advanced', 'CP'),
    ('toolbox_filepublisher_png', 'advanced', 'FP'), ('toolbox_layer_png', 'advanced', 'L'),
    ('toolbox_masterpage_png', 'advanced', 'MA'), ('toolbox_paypal_png', 'advanced', '$'),
    ('toolbox_pageheader_png', 'advanced', 'PH'), ('toolbox_pagefooter_png', 'advanced', 'PF'),
    ('toolbox_script_png', 'advanced', 'JS'), ('toolbox_rssfeed_png', 'advanced', 'RS'),
    ('toolbox_newsviewer_png', 'advanced', 'NF'), ('toolbox_sitesearch_png', 'advanced', 'SE'),
    ('toolbox_timer_png', 'advanced', 'TI'), ('toolbox_wrappingtext_png', 'advanced', 'WT'),
    ('toolbox_jquery_accordion_png', 'jquery', 'AC'),
    ('toolbox_jquery_autocomplete_png', 'jquery', 'AU'),
    ('toolbox_jquery_button_png', 'jquery', 'BU'),
    ('toolbox_jquery_datepicker_png', 'jquery', 'DP'),
    ('toolbox_jquery_dialog_png', 'jquery', 'DI'), ('toolbox_jquery_menu_png', 'jquery', 'ME'),
    ('toolbox_jquery_progressbar_png', 'jquery', 'PR'),
    ('toolbox_jquery_slider_png', 'jquery', 'SL'),
    ('toolbox_jquery_spinner_png', 'jquery', 'SP'),
    ('toolbox_jquery_tabs_png', 'jquery', 'TB'), ('toolbox_jquery_tooltip_png', 'jquery', 'TT'),
    ('toolbox_protectadmin_png', 'login', 'AD'),
    ('toolbox_protectchangepassword_png', 'login', 'CP'),
    ('toolbox_protecteditprofile_png', 'login', 'EP'),
    ('toolbox_protectlogin_png', 'login', 'LI'),
    ('toolbox_protectloginname_png', 'login', 'LN'),
    ('toolbox_protectlogout_png', 'login', 'LO'),
    ('toolbox_protectpasswordrecovery_png', 'login', 'PR'),
    ('toolbox_protectprotectpage_png', 'login', 'PP'),
    ('toolbox_protectsignup_png', 'login', 'SU'),
    ('toolbox_protectsinglepageprotect_png', 'login', 'SP'),
    ('toolbox_protectuserredirect_png', 'login', 'UR'),
    ('toolbox_extension_png', 'extension', '+'),
    # Pictures in pixmap form: the text menu and the selection tool of the
    # insert menu, the format toolbar's character and paragraph tools, the
    # symbol items and a few menu items.
    ('toolbox_textmenu', 'navigation', 'XM'), ('toolbox_pointer', 'command', '^'),
    ('toolbar_bold', 'format', 'B'), ('toolbar_italic', 'format', 'I'),
    ('toolbar_underline', 'format', 'U'), ('toolbar_left', 'format', '|<'),
    ('toolbar_center', 'format', '||'), ('toolbar_right', 'format', '>|'),
    ('toolbar_justify', 'format', '=='),
    ('toolbar_bullet', 'symbol', '*'), ('toolbar_copyright', 'symbol', 'C'),
    ('toolbar_euro', 'symbol', 'E'), ('toolbar_pound', 'symbol', 'L'),
    ('toolbar_registered', 'symbol', 'R'), ('toolbar_trademark', 'symbol', 'TM'),
    ('toolbar_yen', 'symbol', 'Y'),
    ('toolbar_delete', 'danger', 'X'), ('toolbar_fonts', 'format', 'F'),
    ('toolbar_styles', 'format', 'ST'), ('toolbar_align_across', 'arrange', '<>'),
    ('toolbar_align_down', 'arrange', 'V'), ('toolbar_sitemap', 'command', 'MAP'),
    # The main toolbar (32x32).
    ('toolbar_new_project_png', 'command', 'NEW'), ('toolbar_open_project_png', 'command', 'OPN'),
    ('toolbar_save_project_png', 'command', 'SAV'), ('toolbar_cut_png', 'command', 'CUT'),
    ('toolbar_copy_png', 'command', 'CPY'), ('toolbar_paste_png', 'command', 'PST'),
    ('toolbar_undo_png', 'command', '<'), ('toolbar_redo_png', 'command', '>'),
    ('toolbar_animations_png', 'command', 'ANI'), ('toolbar_events_png', 'command', 'EVT'),
    ('toolbar_large_link_png', 'command', 'LNK'), ('toolbar_preview_png', 'command', 'PRE'),
    ('toolbar_publish_png', 'command', 'PUB'), ('toolbar_formatting_png', 'view', 'FMT'),
    ('toolbar_objects_png', 'view', 'OBJ'), ('toolbar_rulers_png', 'view', 'RUL'),
    ('toolbar_toolbox_png', 'view', 'BOX'), ('toolbar_sitemanager_png', 'view', 'SIT'),
    ('toolbar_properties_png', 'view', 'INS'),
    # Menu pictures of the same commands (16x16).
    ('toolbar_new_project_small_png', 'command', 'N'),
    ('toolbar_open_project_small_png', 'command', 'O'),
    ('toolbar_save_small_png', 'command', 'S'), ('toolbar_cut_small_png', 'command', 'X'),
    ('toolbar_copy_small_png', 'command', 'C'), ('toolbar_paste_small_png', 'command', 'P'),
    ('toolbar_undo_small_png', 'command', '<'), ('toolbar_redo_small_png', 'command', '>'),
    ('toolbar_animations_small_png', 'command', 'AN'),
    ('toolbar_events_small_png', 'command', 'EV'),
    ('toolbar_preview_small_png', 'command', 'PV'),
    ('toolbar_publish_small_png', 'command', 'PU'),
    ('toolbar_link_png', 'command', 'LK'), ('toolbar_refresh_png', 'command', 'RF'),
    ('toolbar_page_newfromtemplate_png', 'command', 'NT'),
    ('toolbar_page_rename_png', 'command', 'RN'), ('toolbar_timeline_png', 'command', 'TL'),
    ('toolbar_errorreports_png', 'command', '!'), ('toolbar_pageweight_png', 'command', 'KB'),
    ('toolbar_preferences_png', 'command', 'PF'),
    ('toolbar_animationmanager_png', 'command', 'AM'),
    ('toolbar_assetmanager_png', 'command', 'AS'),
    ('toolbar_extensionmanager_png', 'command', 'EX'),
    ('toolbar_thememanager_png', 'command', 'TH'),
    ('toolbar_searchsettings_png', 'command', 'SE'),
    ('toolbar_guidesettings_png', 'arrange', 'GS'),
    ('toolbar_editpoints_png', 'arrange', 'EP'),
    ('item_new_png', 'command', '+'), ('page_copy_png', 'command', 'CL'),
    ('rwd_add_png', 'view', '+'), ('rwd_manage_png', 'view', 'BP'),
    # Text format tools of the format toolbar and menu.
    ('toolbar_textcolor_png', 'format', 'A'), ('toolbar_bkcolor_png', 'format', 'BG'),
    ('toolbar_unorderedlist_png', 'format', '*='), ('toolbar_orderedlist_png', 'format', '1='),
    ('toolbar_decreaseindent_png', 'format', '<='), ('toolbar_increaseindent_png', 'format', '=>'),
    # The image toolbar.
    ('toolbar_rotateleft_png', 'image', 'RL'), ('toolbar_rotateright_png', 'image', 'RR'),
    ('toolbar_fliphorizontal_png', 'image', 'FH'), ('toolbar_flipvertical_png', 'image', 'FV'),
    ('toolbar_morecontrast_png', 'image', 'C+'), ('toolbar_lesscontrast_png', 'image', 'C-'),
    ('toolbar_morebrightness_png', 'image', 'B+'), ('toolbar_lessbrightness_png', 'image', 'B-'),
    ('toolbar_huesaturation_png', 'image', 'HS'), ('toolbar_crop_png', 'image', 'CR'),
    ('toolbar_resample_png', 'image', 'RS'), ('toolbar_slice_png', 'image', 'SL'),
    ('toolbar_stencil_png', 'image', 'ST'), ('toolbar_watermark_png', 'image', 'WM'),
    ('toolbar_effects_png', 'image', 'FX'),
    # Arrange, table and object manager pictures.
    ('toolbar_group_png', 'arrange', 'G'), ('toolbar_ungroup_png', 'arrange', 'UG'),
    ('toolbar_align_left_png', 'arrange', '|<'), ('toolbar_align_center_png', 'arrange', '||'),
    ('toolbar_align_right_png', 'arrange', '>|'), ('toolbar_align_top_png', 'arrange', 'T'),
    ('toolbar_align_middle_png', 'arrange', '='), ('toolbar_align_bottom_png', 'arrange', 'B'),
    ('toolbar_align_width_png', 'arrange', 'W'), ('toolbar_align_height_png', 'arrange', 'H'),
    ('toolbar_align_both_png', 'arrange', 'WH'),
    ('toolbar_movetofront_png', 'arrange', 'F'), ('toolbar_movetoback_png', 'arrange', 'BK'),
    ('toolbar_moveforward_png', 'arrange', '+1'), ('toolbar_moveback_png', 'arrange', '-1'),
    ('toolbar_hide_png', 'arrange', 'HI'), ('toolbar_delete_png', 'danger', 'DEL'),
    ('toolbar_table_insertrowscolumns_png', 'table', '+'),
    ('toolbar_table_merge_png', 'table', 'M'), ('toolbar_table_split_png', 'table', 'S'),
    ('toolbar_table_deletecolumn_png', 'table', 'DC'),
    ('toolbar_table_deleterow_png', 'table', 'DR'),
    # Site files in the publishing and file-manager lists.
    ('folder_png', 'folder', ''), ('item_png', 'command', ''),
    ('item_link_png', 'command', '->'), ('nopublish_png', 'danger', 'NP'),
    ('nopublish_folder_png', 'folder', 'NP'),
]

LARGE = {
    'toolbar_new_project_png', 'toolbar_open_project_png', 'toolbar_save_project_png',
    'toolbar_cut_png', 'toolbar_copy_png', 'toolbar_paste_png', 'toolbar_undo_png',
    'toolbar_redo_png', 'toolbar_animations_png', 'toolbar_events_png',
    'toolbar_large_link_png', 'toolbar_preview_png', 'toolbar_publish_png',
    'toolbar_formatting_png', 'toolbar_objects_png', 'toolbar_rulers_png',
    'toolbar_toolbox_png', 'toolbar_sitemanager_png', 'toolbar_properties_png',
}

# The same picture under two names: the text menu's toolbox item takes the
# pixmap form, the object-kind list the PNG form.
SAME_PICTURE = {'toolbox_textmenu': 'toolbox_textmenu_png'}


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def set(self, x, y, colour, alpha=255):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour + (alpha,)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def png(self):
        raw = b''.join(b'\0' + bytes(c for px in row for c in px) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

        header = struct.pack('>IIBBBBB', self.size, self.size, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def draw_shape(c, shape, fill, frame):
    n = c.size
    last = n - 1
    if shape in ('tile', 'field', 'bar', 'grid', 'plain', 'page', 'shield'):
        c.rect(1, 1, last - 1, last - 1, fill)
        for i in range(1, last):
            c.set(i, 0, frame); c.set(i, last, frame); c.set(0, i, frame); c.set(last, i, frame)
        if shape == 'tile':
            pass  # rounded by the missing corner pixels
        elif shape == 'field':
            # An input field: a darker strip along the bottom.
            c.rect(1, last - n // 8, last - 1, last - 1, frame)
        elif shape == 'bar':
            c.rect(1, 1, last - 1, n // 8, frame)
        elif shape == 'grid':
            for i in range(n // 4, last, n // 4):
                for j in range(1, last):
                    c.set(i, j, (211, 215, 207)); c.set(j, i, (211, 215, 207))
        elif shape == 'page':
            # A sheet with a folded corner.
            fold = n // 4
            for y in range(0, fold + 1):
                for x in range(last - fold + y, n):
                    c.set(x, y, (0, 0, 0), 0)
            for i in range(fold + 1):
                c.set(last - fold + i, i, frame)
                c.set(last - fold, i, frame)
                c.set(last - fold + i, fold, frame)
        elif shape == 'shield':
            for y in range(last - n // 4, n):
                cut = y - (last - n // 4)
                for x in list(range(0, cut)) + list(range(n - cut, n)):
                    c.set(x, y, (0, 0, 0), 0)
                if cut < n // 2:
                    c.set(cut, y, frame); c.set(last - cut, y, frame)
    elif shape == 'circle':
        r = n / 2.0
        for y in range(n):
            for x in range(n):
                d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
                if d <= r - 1:
                    c.set(x, y, fill)
                elif d <= r:
                    c.set(x, y, frame)
    elif shape == 'diamond':
        h = n / 2.0
        for y in range(n):
            for x in range(n):
                d = abs(x + 0.5 - h) + abs(y + 0.5 - h)
                if d <= h - 1.2:
                    c.set(x, y, fill)
                elif d <= h:
                    c.set(x, y, frame)
    elif shape == 'folder':
        tab = n // 3
        c.rect(1, 1, tab, 3 * n // 16, frame)
        c.rect(1, 3 * n // 16, last - 1, last - 2, fill)
        for i in range(1, last):
            c.set(i, 3 * n // 16, frame); c.set(i, last - 2, frame)
        for i in range(3 * n // 16, last - 1):
            c.set(0, i, frame); c.set(last, i, frame)


def draw_text(c, text, colour):
    if not text:
        return
    n = c.size
    if n == 16:
        # One letter large; two or three small, so that they stay inside
        # the shape.
        scale = 2 if len(text) == 1 else 1
    else:
        scale = 4 if len(text) == 1 else (4 if len(text) == 2 else 3)
    gap = scale
    width = len(text) * 3 * scale + (len(text) - 1) * gap
    if width > n - 2:
        scale = max(1, scale - 1)
        gap = scale
        width = len(text) * 3 * scale + (len(text) - 1) * gap
    height = 5 * scale
    x0 = (n - width) // 2
    y0 = (n - height) // 2
    for k, ch in enumerate(text):
        rows = FONT[ch]
        for ry, bits in enumerate(rows):
            for rx in range(3):
                if bits & (4 >> rx):
                    for sy in range(scale):
                        for sx in range(scale):
                            c.set(x0 + k * (3 * scale + gap) + rx * scale + sx,
                                  y0 + ry * scale + sy, colour)


def draw(name, family, text):
    shape, fill, frame, ink = FAMILIES[family]
    c = Canvas(32 if name in LARGE else 16)
    draw_shape(c, shape, fill, frame)
    draw_text(c, text, ink)
    return c.png()


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'resources', 'icons')
    os.makedirs(os.path.join(out, 'pixmaps'), exist_ok=True)
    names = [name for name, _, _ in ICONS]
    if len(set(names)) != len(names):
        sys.exit('make-icons: a name is listed twice')
    seen = {}
    for name, family, text in ICONS:
        data = draw(name, family, text)
        same = seen.get(data)
        if same and SAME_PICTURE.get(name) != same and SAME_PICTURE.get(same) != name:
            sys.exit('make-icons: %s looks like %s' % (name, same))
        seen[data] = name
        if name.endswith('_png'):
            path = os.path.join(out, name[:-4] + '.png')
        else:
            path = os.path.join(out, 'pixmaps', name + '.png')
        with open(path, 'wb') as f:
            f.write(data)
    print('make-icons: %d icons in %s' % (len(ICONS), out))


if __name__ == '__main__':
    main()
