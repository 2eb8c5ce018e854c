#!/usr/bin/python3
"""A member file's folder of its own on a real server, with and without the
rules of the server's own configuration that the publish notes give for
it: a second name of the member file that another site's PHP put into the
folder (`member-data/m.txt`, a hard link), with rules of its own there that
open the folder, and symbolic links it put into the upload folder
(`uploads/d` to `../member-data`, `uploads/u.txt` to the member file),
are sent to anyone without them, and refused with them, while the site's
pages, its uploaded files and its PHP reading the member file answer as
before.

    closed_folder_site.py KIND            (BRISEL_FOLDER_NOTE: the note's file)
    closed_folder_site.py KIND CASES      (a folder of cases)

With CASES, the notes given for member file folders of every kind of name
(blanks, ';', '{', quotes, '$', non-ASCII, ...): CASES holds, for each case
N, N.folder (the folder, from the site's root folder), N.site (the site's
root folder, from the server's; empty at its root) and N.note. Each case's
rules alone are read by the server (`nginx -t`, `apache2 -t`, from a
configuration in the test's own folder), then all of them in one server,
which refuses the second name in each folder and no folder of a name like
it, while the pages' PHP reads each member file.

KIND: nginx, apache-all or apache-none (tests/tools/web_servers.py), all on
loopback. One line per check, "OK\tname" or "FAIL\tname\tdetail", and
"DONE" at the end.
"""
import http.client
import os
import re
import shutil
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_servers  # noqa: E402
from processor_site import report, RESULTS  # noqa: E402

GUARD = '<?php http_response_code(404); __halt_compiler();'
HASH = '$2y$10$' + 'k' * 53
# What the site's own page tells of the member file, read by its PHP.
PAGE = ("<?php $lines = file(__DIR__ . '/member-data/usersdb.php'); "
        "echo 'members: ', count($lines) - 1;\n")


def blocks_of_note(note, kind, root):
    """The rules the note gives for the server of kind, as the owner puts
    them into the server's configuration (Apache's with the site's root
    folder in place of the note's stand-in); '' when it gives none."""
    if kind == 'nginx':
        found = re.search(r'server block:\n(.*?)\nOn Apache', note, re.S)
        return found.group(1) if found else ''
    found = re.search(r'in place of \'([A-Z_]+)\':\n(<Directory .*</Directory>)', note, re.S)
    return found.group(2).replace(found.group(1), root) if found else ''


def fetch(port, path):
    connection = http.client.HTTPConnection('127.0.0.1', port, timeout=20)
    try:
        connection.request('GET', urllib.parse.quote(path))
        answer = connection.getresponse()
        return answer.status, answer.read().decode('utf-8', 'replace')
    finally:
        connection.close()


def php_text(text):
    """text as a PHP string literal."""
    return "'" + text.replace('\\', '\\\\').replace("'", "\\'") + "'"


def member_folder(site, relative, linked=True):
    """Makes the member file's folder relative below site, with the member
    file and, linked, a second name of it that another site's PHP gave it
    there ('m.txt'); the member file's path."""
    data = os.path.join(site, relative)
    os.makedirs(data, exist_ok=True)
    members = os.path.join(data, 'usersdb.php')
    with open(members, 'w') as f:
        f.write(GUARD + '\r\nbob|' + HASH + '|bob@example.com|Bob|1|NA\r\n')
    with open(os.path.join(data, 'index.html'), 'w') as f:
        f.write('')
    if linked:
        os.link(members, os.path.join(data, 'm.txt'))
    for root, dirs, files in os.walk(site):
        os.chmod(root, 0o755)
        for name in files:
            os.chmod(os.path.join(root, name), 0o644)
    return members


def one_note(kind, work):
    note = open(os.environ['BRISEL_FOLDER_NOTE'], encoding='utf-8').read()
    site = os.path.join(work, 'site')
    os.makedirs(site)
    with open(os.path.join(site, 'index.html'), 'w') as f:
        f.write('<!doctype html><title>Club</title><p>WELCOME</p>\n')
    with open(os.path.join(site, 'members.php'), 'w') as f:
        f.write(PAGE)
    uploads = os.path.join(site, 'uploads')
    os.makedirs(uploads)
    with open(os.path.join(uploads, 'report.txt'), 'w') as f:
        f.write('UPLOADED REPORT')
    member_folder(site, 'member-data')
    for folder in (work, site):
        os.chmod(folder, 0o755)
    web_servers.open_above(work)
    # Another site's PHP, as the server's user, gave the file a name of its
    # own choosing there, and rules of its own that open the folder (where
    # the owner made no .htaccess of his, as an earlier version's notes had
    # it); and, in the upload folder, which the server writes, symbolic
    # links to the folder and to the member file.
    with open(os.path.join(site, 'member-data', '.htaccess'), 'w') as f:
        f.write('Require all granted\n')
    os.symlink('../member-data', os.path.join(uploads, 'd'))
    os.symlink('../member-data/usersdb.php', os.path.join(uploads, 'u.txt'))
    block = blocks_of_note(note, kind, site)
    report(block != '', '%s: the publish notes give the rules of the server\'s own configuration' % kind, note[:2500])
    for closed in (False, True):
        server = web_servers.start(kind, site, os.path.join(work, 'closed' if closed else 'open'), {},
                                   rules=block if closed else '')
        try:
            answers = {path: fetch(server.port, path) for path in
                       ('/member-data/m.txt', '/member-data/usersdb.php', '/index.html', '/members.php',
                        '/uploads/report.txt', '/uploads/d/m.txt', '/uploads/u.txt')}
        finally:
            ended = server.end()
        linked = answers['/member-data/m.txt']
        through = {path: answers[path] for path in ('/uploads/d/m.txt', '/uploads/u.txt')}
        if closed:
            report(linked[0] in (403, 404) and HASH not in linked[1],
                   '%s: with the rules the second name of the member file is refused' % kind, repr(linked)[:300])
            report(all(answer[0] in (403, 404) and HASH not in answer[1] for answer in through.values()),
                   '%s: with the rules the member file is refused through symbolic links in the upload folder, to '
                   'its folder and to it' % kind, repr(through)[:600])
        else:
            report(linked[0] == 200 and HASH in linked[1],
                   '%s: without the rules the second name of the member file is sent to anyone' % kind,
                   repr(linked)[:300])
            report(all(answer[0] == 200 and HASH in answer[1] for answer in through.values()),
                   '%s: without the rules the member file is sent to anyone through symbolic links in the upload '
                   'folder, to its folder and to it' % kind, repr(through)[:600])
        state = 'with the rules' if closed else 'without them'
        report(answers['/member-data/usersdb.php'][0] in (403, 404) and HASH not in answers['/member-data/usersdb.php'][1]
               and answers['/index.html'][0] == 200 and 'WELCOME' in answers['/index.html'][1]
               and answers['/members.php'] == (200, 'members: 1')
               and answers['/uploads/report.txt'] == (200, 'UPLOADED REPORT'),
               '%s: %s the member file is not sent, the site\'s pages and uploaded files answer and their PHP reads '
               'the member file' % (kind, state), repr(answers)[:800])
        report(ended, '%s: the server %s is ended with its process groups' % (kind, state))


def like(folder):
    """A folder of a name like folder's, which rules for folder alone do
    not take: its characters that a server might read as more than
    themselves in place, else with more after it."""
    other = ''.join('x' if c in '*?[]$\\"\'{};# ' else c for c in folder)
    return other if other != folder else folder + '-open'


def cases(kind, work, given):
    root = os.path.join(work, 'root')
    os.makedirs(root)
    with open(os.path.join(root, 'index.html'), 'w') as f:
        f.write('<!doctype html><title>Club</title><p>WELCOME</p>\n')
    numbers = sorted(int(name.split('.')[0]) for name in os.listdir(given) if name.endswith('.note'))
    table = []
    for number in numbers:
        def text(suffix):
            with open(os.path.join(given, '%d.%s' % (number, suffix)), encoding='utf-8') as f:
                return f.read()
        folder, at, note = text('folder'), text('site'), text('note')
        site = os.path.join(root, at) if at else root
        member_folder(site, folder)
        other = os.path.join(site, like(folder))
        os.makedirs(other, exist_ok=True)
        with open(os.path.join(other, 'open.txt'), 'w') as f:
            f.write('OPEN')
        with open(os.path.join(site, 'page-%d.php' % number), 'w') as f:
            f.write("<?php $lines = file(__DIR__ . '/' . %s . '/usersdb.php'); echo 'members: ', count($lines) - 1;\n"
                    % php_text(folder))
        table.append((number, folder, at, note, site.rstrip('/')))
    for folder in (work, root):
        os.chmod(folder, 0o755)
    for top, dirs, files in os.walk(root):
        os.chmod(top, 0o755)
        for name in files:
            os.chmod(os.path.join(top, name), 0o644)
    web_servers.open_above(work)
    every = []
    for number, folder, at, note, site in table:
        block = blocks_of_note(note, kind, site)
        report(block != '', '%s: the note gives the rules for the folder %r' % (kind, folder), note[:2500])
        read, said = web_servers.config_test(kind, root, os.path.join(work, 'test-%d' % number), block)
        report(read, '%s: the server reads the rules for the folder %r (%s -t)'
               % (kind, folder, 'nginx' if kind == 'nginx' else 'apache2'), said[-1500:] + ' | rules: ' + block)
        # The rules the server reads, each setting once in a server block;
        # the folder of rules it cannot read is then sent as it was.
        if read:
            every += [line for line in block.splitlines() if not (line.startswith('disable_symlinks') and any(
                line == seen for seen in every))]
    server = web_servers.start(kind, root, os.path.join(work, 'served'), {}, rules='\n'.join(every))
    try:
        for number, folder, at, note, site in table:
            path = '/' + at + folder
            linked = fetch(server.port, path + '/m.txt')
            report(linked[0] == 403 and HASH not in linked[1],
                   '%s: the rules refuse the second name of the member file in the folder %r' % (kind, folder),
                   '%s: %r' % (path, linked))
            opened = fetch(server.port, '/' + at + like(folder) + '/open.txt')
            report(opened == (200, 'OPEN'), '%s: the rules for the folder %r leave the folder %r open'
                   % (kind, folder, like(folder)), repr(opened))
            page = fetch(server.port, '/%spage-%d.php' % (at, number))
            report(page == (200, 'members: 1'), '%s: the page\'s PHP reads the member file in the folder %r'
                   % (kind, folder), repr(page))
        page = fetch(server.port, '/index.html')
        report(page[0] == 200 and 'WELCOME' in page[1], '%s: the site\'s page answers with every rule' % kind,
               repr(page) + ' | ' + server.log_text()[-1000:])
    finally:
        report(server.end(), '%s: the server is ended with its process groups' % kind)


def main():
    kind = sys.argv[1]
    work = tempfile.mkdtemp(prefix='brisel-closed-')
    try:
        if len(sys.argv) > 2:
            cases(kind, work, sys.argv[2])
        else:
            one_note(kind, work)
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
