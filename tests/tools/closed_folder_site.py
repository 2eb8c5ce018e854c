#!/usr/bin/python3
"""A member file's folder of its own on a real server, with and without the
blocks of the server's own configuration that the publish notes give for
it (BRISEL_FOLDER_NOTE names the file that holds the note): a second name
of the member file that another site's PHP put into the folder
(`member-data/m.txt`, a hard link), with rules of its own there that open
the folder, is sent to anyone without them, and refused with them, while the site's pages, and their PHP reading the
member file, answer as before.

    closed_folder_site.py KIND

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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_servers  # noqa: E402
from processor_site import report, RESULTS  # noqa: E402

GUARD = '<?php http_response_code(404); __halt_compiler();'
HASH = '$2y$10$' + 'k' * 53
# What the site's own page tells of the member file, read by its PHP.
PAGE = ("<?php $lines = file(__DIR__ . '/member-data/usersdb.php'); "
        "echo 'members: ', count($lines) - 1;\n")


def blocks_of_note(note, kind, root):
    """The block the note gives for the server of kind, as the owner puts it
    into the server's configuration (Apache's with the site's root folder
    in place of the note's stand-in); '' when it gives none."""
    if kind == 'nginx':
        found = re.search(r'^location .*?^\}', note, re.M | re.S)
        return found.group(0) if found else ''
    found = re.search(r'^<Directory "([A-Z_]+)/.*?^</Directory>', note, re.M | re.S)
    return found.group(0).replace(found.group(1), root, 1) if found else ''


def fetch(port, path):
    connection = http.client.HTTPConnection('127.0.0.1', port, timeout=20)
    try:
        connection.request('GET', path)
        answer = connection.getresponse()
        return answer.status, answer.read().decode('utf-8', 'replace')
    finally:
        connection.close()


def main():
    kind = sys.argv[1]
    note = open(os.environ['BRISEL_FOLDER_NOTE'], encoding='utf-8').read()
    work = tempfile.mkdtemp(prefix='brisel-closed-')
    try:
        site = os.path.join(work, 'site')
        data = os.path.join(site, 'member-data')
        os.makedirs(data)
        for folder in (work, site, data):
            os.chmod(folder, 0o755)
        web_servers.open_above(work)
        members = os.path.join(data, 'usersdb.php')
        with open(members, 'w') as f:
            f.write(GUARD + '\r\nbob|' + HASH + '|bob@example.com|Bob|1|NA\r\n')
        with open(os.path.join(site, 'index.html'), 'w') as f:
            f.write('<!doctype html><title>Club</title><p>WELCOME</p>\n')
        with open(os.path.join(site, 'members.php'), 'w') as f:
            f.write(PAGE)
        with open(os.path.join(data, 'index.html'), 'w') as f:
            f.write('')
        # Another site's PHP, as the server's user, gave the file a name of
        # its own choosing there, and rules of its own that open the folder
        # (where the owner made no .htaccess of his, as an earlier version's
        # notes had it).
        os.link(members, os.path.join(data, 'm.txt'))
        with open(os.path.join(data, '.htaccess'), 'w') as f:
            f.write('Require all granted\n')
        for path in (members, os.path.join(site, 'index.html'), os.path.join(site, 'members.php')):
            os.chmod(path, 0o644)
        block = blocks_of_note(note, kind, site)
        report(block != '', '%s: the publish notes give the block of the server\'s own configuration' % kind, note[:1500])
        for closed in (False, True):
            server = web_servers.start(kind, site, os.path.join(work, 'closed' if closed else 'open'), {},
                                       rules=block if closed else '')
            try:
                answers = {path: fetch(server.port, path) for path in
                           ('/member-data/m.txt', '/member-data/usersdb.php', '/index.html', '/members.php')}
            finally:
                ended = server.end()
            linked = answers['/member-data/m.txt']
            if closed:
                report(linked[0] in (403, 404) and HASH not in linked[1],
                       '%s: with the block the second name of the member file is refused' % kind, repr(linked)[:300])
            else:
                report(linked[0] == 200 and HASH in linked[1],
                       '%s: without the block the second name of the member file is sent to anyone' % kind,
                       repr(linked)[:300])
            state = 'with the block' if closed else 'without it'
            report(answers['/member-data/usersdb.php'][0] in (403, 404) and HASH not in answers['/member-data/usersdb.php'][1]
                   and answers['/index.html'][0] == 200 and 'WELCOME' in answers['/index.html'][1]
                   and answers['/members.php'] == (200, 'members: 1'),
                   '%s: %s the member file is not sent, the site\'s pages answer and their PHP reads the member file'
                   % (kind, state), repr(answers)[:600])
            report(ended, '%s: the server %s is ended with its process groups' % (kind, state))
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
