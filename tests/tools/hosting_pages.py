#!/usr/bin/python3
"""Serves a published site with each of the given web servers in turn (see
web_servers.py) and asks for every page a visitor opens, as a visitor
does: each answers 200 (a guarded page sends the visitor on to a page of
the site that does), and no PHP warning or notice reaches the server's logs.

    hosting_pages.py SITE_FOLDER PAGES_FILE php KIND...

The first kind, `php -S` as the site's owner, gives what each page answers
where PHP owns every file; every other server must answer the same.

PAGES_FILE lists the pages' paths below the site root, one a line. Prints
one line per check, "OK\tname" or "FAIL\tname\tdetail", and "DONE".
"""
import os
import re
import shutil
import sys
import tempfile
import urllib.error
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import process_groups  # noqa: E402,F401  (ends the servers' groups on any exit)
import web_servers  # noqa: E402

RESULTS = []

# Every notice or warning PHP raises, whatever the page does with it.
PREPEND = r'''<?php
error_reporting(E_ALL);
set_error_handler(function ($number, $text, $file, $line) {
   if (!(error_reporting() & $number)) { return false; }
   file_put_contents('%s', "$number $text at $file:$line\n", FILE_APPEND);
   return false;
});
'''


def report(ok, name, detail=''):
    RESULTS.append(ok)
    print(('OK\t' + name) if ok else ('FAIL\t' + name + '\t' + detail.replace('\n', ' | ')[:2000]), flush=True)


class NoRedirect(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args, **kwargs):
        return None


OPENER = urllib.request.build_opener(NoRedirect)


def get(url):
    try:
        with OPENER.open(url, timeout=60) as response:
            return response.status, dict(response.headers), response.read()
    except urllib.error.HTTPError as error:
        return error.code, dict(error.headers), error.read()


def serve(kind, site, pages, work, reference):
    notices = os.path.join(work, 'notices.txt')
    prepend = os.path.join(work, 'prepend.php')
    with open(prepend, 'w') as f:
        f.write(PREPEND % notices)
    web_servers.open_to_server(work)
    web_servers.open_above(site)
    sessions = os.path.join(work, 'sessions')
    os.makedirs(sessions)
    os.chmod(sessions, 0o777)
    error_log = web_servers.server_file(os.path.join(work, 'php-error.log'))
    server = web_servers.start(kind, site, os.path.join(work, 'server'), {
        'auto_prepend_file': prepend, 'error_log': error_log, 'log_errors': '1', 'display_errors': '0',
        'session.save_path': sessions, 'sendmail_path': '/bin/true'})
    try:
        bad = []
        for page in pages:
            url = server.base_url() + urllib.parse.quote(page)
            status, headers, body = get(url)
            seen = [status]
            # A guard sends its visitor on, within the site.
            while status in (301, 302, 303, 307) and len(seen) < 4:
                target = urllib.parse.urljoin(url, headers.get('Location', ''))
                if not target.startswith(server.base_url()):
                    break
                url = target
                status, headers, body = get(url)
                seen.append(status)
            answer = (' then '.join(str(s) for s in seen), body if status != 200 else b'')
            if kind == 'php':
                # Where PHP owns every file: a page answers 200, or its guard
                # refuses a stranger.
                reference[page] = answer
                if status not in (200, 403):
                    bad.append('%s answers %s' % (page, answer[0]))
            elif answer != reference.get(page):
                bad.append('%s answers %s (%r), php -S %s (%r)' % (page, answer[0], answer[1][:200],
                                                                   reference.get(page, ('?',))[0],
                                                                   reference.get(page, ('', b''))[1][:200]))
        report(not bad, '%s: every page answers 200, or its guard refuses a stranger as under php -S (%d pages)'
               % (kind, len(pages)), '; '.join(bad))
        text = open(notices).read() if os.path.exists(notices) else ''
        logs = server.log_text() + (open(error_log).read() if os.path.exists(error_log) else '')
        warnings = [line for line in logs.splitlines()
                    if re.search(r'PHP (Warning|Notice|Deprecated|Fatal|Parse)|AH0\d+.*(not allowed|Invalid command)',
                                 line)]
        report(not text and not warnings, '%s: no PHP warning or notice and no refused rule in any log' % kind,
               text[:1000] + '\n'.join(warnings)[:1000])
    finally:
        report(server.end(), '%s: the server is ended with its process groups' % kind)


def main():
    site, pages_file = sys.argv[1], sys.argv[2]
    with open(pages_file) as f:
        pages = [line.strip() for line in f if line.strip()]
    reference = {}
    for kind in sys.argv[3:]:
        work = tempfile.mkdtemp(prefix='hosting-pages-')
        try:
            serve(kind, site, pages, work, reference)
        except Exception:  # the harness itself failed
            import traceback
            report(False, kind + ': harness', traceback.format_exc())
        finally:
            shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
