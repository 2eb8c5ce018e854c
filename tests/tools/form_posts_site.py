#!/usr/bin/python3
"""Two sites of one account under one parent folder, as a host lays out its
customers' sites, each with the contact form's processor keeping its posts
(kontakt.csv and the rate limit's counts), on the web server of
BRISEL_WEB_SERVER (tests/tools/web_servers.py), all on loopback:

    form_posts_site.py GENERATED_SITE

PHP runs as the web server's user (www-data) and, where the server can
(nginx with PHP-FPM), as the sites' owner. Visitors post to both sites, each
site keeps its own posts, and a second local account tries to read them and
to replace or redirect them. Chromium sends the form to the server on its own
port (never 80), and posts from other origins, another port of the same host
among them, are refused with an error status. One line per check, "OK\tname"
or "FAIL\tname\tdetail", and "DONE" at the end.
"""
import concurrent.futures
import json
import os
import pwd
import re
import shutil
import stat
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import process_groups  # noqa: E402
import web_servers  # noqa: E402
from processor_site import post, report, RESULTS  # noqa: E402

OWNER = 'briselftp'
OTHER = 'briselother'
PAGE = 'kontakt.php'

# What the second account tries, as a small program of its own: each step's
# outcome, "ok" or the name of the error.
ATTACKER = r'''
import errno, json, os, sys
steps = json.loads(sys.argv[1])
done = []
for step in steps:
    try:
        kind = step[0]
        if kind == 'read':
            with open(step[1], 'rb') as f:
                f.read()
        elif kind == 'list':
            os.listdir(step[1])
        elif kind == 'rename':
            os.rename(step[1], step[2])
        elif kind == 'symlink':
            os.symlink(step[1], step[2])
        elif kind == 'mkdir':
            os.mkdir(step[1], 0o755)
        elif kind == 'write':
            with open(step[1], 'w') as f:
                f.write(step[2])
            os.chmod(step[1], 0o666)
        done.append('ok')
    except OSError as error:
        done.append(errno.errorcode.get(error.errno, str(error.errno)))
print(json.dumps(done))
'''


def as_other(steps):
    """Runs the steps as the second account; their outcomes."""
    result = subprocess.run([sys.executable, '-c', ATTACKER, json.dumps(steps)], capture_output=True, text=True,
                            user=OTHER, group=OTHER, extra_groups=[], cwd='/', timeout=60)
    try:
        return json.loads(result.stdout)
    except ValueError:
        return ['harness: ' + result.stdout + result.stderr]


def give(path, account):
    info = pwd.getpwnam(account)
    os.lchown(path, info.pw_uid, info.pw_gid)


def mode_of(path):
    return stat.S_IMODE(os.lstat(path).st_mode)


def owner_of(path):
    return pwd.getpwuid(os.lstat(path).st_uid).pw_name


def text_of(path):
    try:
        with open(path, encoding='utf-8', errors='replace', newline='') as f:
            return f.read()
    except OSError:
        return ''


class Case:
    """One way of running PHP: the sites, their servers, the checks."""

    def __init__(self, kind, php_user, generated, work):
        self.kind = kind
        self.php_user = php_user
        self.as_owner = php_user == OWNER
        self.tag = '%s, PHP as %s' % (kind, php_user)
        self.work = os.path.join(work, php_user)
        self.parent = os.path.join(self.work, 'sites')
        os.makedirs(self.parent)
        web_servers.open_above(self.parent)
        give(self.parent, OWNER)
        os.chmod(self.parent, 0o755)
        self.sites = {}
        for name in ('site-a', 'site-b'):
            site = os.path.join(self.parent, name)
            shutil.copytree(generated, site)
            for root, dirs, files in os.walk(site):
                give(root, OWNER)
                os.chmod(root, 0o755)
                for file in files:
                    give(os.path.join(root, file), OWNER)
                    os.chmod(os.path.join(root, file), 0o644)
            if not self.as_owner:
                # As the publish log asks the owner to: made over FTP and
                # opened to the web server's user.
                folder = os.path.join(site, 'form-data')
                os.mkdir(folder)
                give(folder, OWNER)
                os.chmod(folder, 0o777)
            self.sites[name] = site
        self.servers = {}

    def start(self):
        for name, site in self.sites.items():
            self.servers[name] = web_servers.start(self.kind, site, os.path.join(self.work, 'server-' + name), {},
                                                   php_user=self.php_user)

    def end(self):
        ended = True
        for server in self.servers.values():
            ended = server.end() and ended
        return ended

    def port(self, name):
        return self.servers[name].port

    def data_folder(self, name):
        """Where the site keeps its posts when nobody meddled."""
        if self.as_owner:
            return os.path.join(self.parent, name + '-form-data')
        return os.path.join(self.sites[name], 'form-data', 'web-server')

    def data_file(self, name):
        return os.path.join(self.data_folder(name), 'kontakt.csv' if self.as_owner else 'kontakt.csv.php')

    def send(self, name, visitor, headers=None):
        return post(self.port(name), PAGE, [('formid', 'form1'), ('name', visitor), ('email', 'v@example.com'),
                                            ('message', 'from ' + visitor)], headers=headers)

    def check(self, name, ok, detail=''):
        report(ok, self.tag + ': ' + name, detail)

    def logs(self):
        return ''.join(server.log_text() for server in self.servers.values())

    def lines(self, name, csv):
        """The CSV lines a site kept, without the guard line of a file kept
        inside the site."""
        path = os.path.join(self.data_folder(name), csv if self.as_owner else csv + '.php')
        lines = text_of(path).split('\r\n')[:-1]
        if lines and lines[0].startswith('<?php'):
            lines[0] = lines[0].split('\n', 1)[1]
        return lines

    def at_once(self):
        """The first posts of site B come at once from many connections: the
        folder and the files are made once, every line is whole, and the
        rate limit of begrenzt.php takes 5 of them."""
        def send(page, number):
            return post(self.port('site-b'), page, [('formid', 'form1'), ('name', 'At once %d' % number),
                                                   ('email', 'n%d@example.com' % number), ('message', 'x' * 2000)])[0]
        with concurrent.futures.ThreadPoolExecutor(max_workers=16) as pool:
            sent = list(pool.map(lambda n: (send('kontakt.php', n), send('begrenzt.php', n)), range(16)))
        lines = self.lines('site-b', 'kontakt.csv')
        whole = [l for l in lines if re.match(r'^[0-9: -]+,127\.0\.0\.1,At once (\d+),n\1@example\.com,x{2000}$', l)]
        self.check('16 posts at once to a new site are all kept, each line whole', [s[0] for s in sent] == [302] * 16
                   and len(lines) == 16 and len(whole) == 16, '%r %r' % (sent, [l[:60] for l in lines]))
        limited = sorted(s[1] for s in sent)
        self.check('the rate limit takes 5 of 16 posts sent at once', limited == [302] * 5 + [429] * 11
                   and len(self.lines('site-b', 'begrenzt.csv')) == 5, '%r %r' % (limited, self.lines('site-b', 'begrenzt.csv')))

    def run(self):
        self.start()
        self.at_once()
        # Each site keeps its own posts.
        a = self.send('site-a', 'Ann of A')
        b = self.send('site-b', 'Bob of B')
        self.check('both sites take a post', a[0] == 302 and b[0] == 302, '%r %r %s' % (a[0], b[0], self.logs()[-1500:]))
        text_a, text_b = text_of(self.data_file('site-a')), text_of(self.data_file('site-b'))
        self.check('each site keeps its own posts in its own folder',
                   'Ann of A' in text_a and 'Bob of B' not in text_a and 'Bob of B' in text_b
                   and 'Ann of A' not in text_b, '%r %r %r' % (text_a, text_b, sorted(os.listdir(self.parent))))
        self.check('no folder is shared by the sites',
                   not os.path.exists(os.path.join(self.parent, 'form-data')), repr(sorted(os.listdir(self.parent))))
        folder, file = self.data_folder('site-a'), self.data_file('site-a')
        counters = [n for n in os.listdir(folder) if n.startswith('posts-')] if os.path.isdir(folder) else []
        wanted = (0o700, 0o600) if self.as_owner else (0o755, 0o644)
        kept = [(folder, wanted[0])] + [(os.path.join(folder, n), wanted[1]) for n in ['kontakt.csv' if self.as_owner else
                                                                                        'kontakt.csv.php'] + counters]
        found = [(os.path.relpath(p, self.parent), oct(mode_of(p)), owner_of(p)) for p, m in kept if os.path.lexists(p)]
        self.check('the data folder and its files are PHP\'s own, %o and %o, written by nobody else' % wanted,
                   len(counters) == 1 and len(found) == 3 and all(os.path.lexists(p) and mode_of(p) == m
                                                                  and owner_of(p) == self.php_user for p, m in kept),
                   repr(found))

        # The form from Chromium, on the server's own port.
        self.browser()
        self.origins()

        if not self.as_owner:
            self.clear()

        # The second account reads and tries to replace or redirect.
        mine = os.path.join(pwd.getpwnam(OTHER).pw_dir, 'taken-%s-%d' % (self.php_user, os.getpid()))
        outcome = as_other([['read', file], ['list', folder], ['rename', file, file + '.moved'],
                            ['symlink', mine, os.path.join(folder, 'more.csv')], ['write', file, 'x']])
        if self.as_owner:
            self.check('another account can neither read nor list the posts', outcome[:2] == ['EACCES', 'EACCES'],
                       repr(outcome))
        else:
            # As the README says: readable by every account of the server.
            self.check('another account reads the posts (files 644, as the README says)', outcome[0] == 'ok',
                       repr(outcome))
        self.check('another account can neither move, write nor link anything in the data folder',
                   outcome[2:] == ['EACCES', 'EACCES', 'EACCES'], repr(outcome))
        self.replace_folder()
        self.check('the servers log no PHP warning', not re.search(r'PHP (Warning|Notice|Deprecated|Fatal)',
                                                                   self.logs()), self.logs()[-1500:])

    def clear(self):
        """The owner cannot remove what the web server's user keeps: an
        empty file "clear" the owner puts into form-data has PHP remove it at
        the next post. One the second account puts there does not."""
        request = os.path.join(self.sites['site-a'], 'form-data', 'clear')
        open(request, 'w').close()
        give(request, OWNER)
        status, _, _ = self.send('site-a', 'After clearing')
        text = text_of(self.data_file('site-a'))
        self.check('the owner\'s file "clear" has PHP remove the posts it kept, at the next post',
                   status == 302 and 'After clearing' in text and 'Ann of A' not in text
                   and 'Chromium Visitor' not in text and not os.path.exists(request), '%s %r' % (status, text))
        outcome = as_other([['write', os.path.join(self.sites['site-b'], 'form-data', 'clear'), '']])
        status, _, _ = self.send('site-b', 'Bob again')
        text = text_of(self.data_file('site-b'))
        self.check('a file "clear" of another account removes nothing', outcome == ['ok'] and status == 302
                   and 'Bob of B' in text and 'Bob again' in text, '%r %s %r' % (outcome, status, text))

    def replace_folder(self):
        """Where the folder around the data folder takes another account's
        files (the owner's form-data opened for www-data; a parent folder the
        owner opened to everybody), the second account moves the data folder
        away and puts its own in its place, once a link to a folder of its
        own and once a folder of its own with a link to a file of its own:
        no post goes there."""
        home = pwd.getpwnam(OTHER).pw_dir
        if self.as_owner:
            os.chmod(self.parent, 0o777)
        for round, site in enumerate(('site-a', 'site-b')):
            folder = self.data_folder(site)
            trap = os.path.join(home, 'trap-%s-%d-%d' % (self.php_user, os.getpid(), round))
            name = os.path.basename(self.data_file(site))
            steps = [['mkdir', trap], ['write', os.path.join(trap, 'bait'), ''], ['rename', folder, folder + '.old']]
            if round == 0:
                steps += [['write', os.path.join(trap, name), ''], ['symlink', trap, folder]]
            else:
                steps += [['mkdir', folder], ['symlink', os.path.join(trap, 'bait'), os.path.join(folder, name)]]
            outcome = as_other(steps)
            status, headers, body = self.send(site, 'Redirected %d' % round)
            taken = [n for n in os.listdir(trap) if text_of(os.path.join(trap, n))] if os.path.isdir(trap) else []
            self.check('another account that replaces the data folder (%s) receives no post'
                       % ('a link' if round == 0 else 'a folder of its own with a link'),
                       outcome[:3] == ['ok', 'ok', 'ok'] and 'ok' in outcome[3:] and not taken
                       and os.path.isdir(trap), repr(outcome) + repr(taken))
            if self.as_owner:
                # The post is kept inside the site instead, still the owner's
                # alone.
                inside = os.path.join(self.sites[site], 'form-data', 'kontakt.csv.php')
                self.check('the post goes into the site\'s own form-data instead, 700 and 600',
                           status == 302 and 'Redirected %d' % round in text_of(inside)
                           and mode_of(os.path.dirname(inside)) == 0o700 and mode_of(inside) == 0o600,
                           '%s %s' % (status, body[:300]))
            else:
                self.check('the visitor is told the post could not be kept, with a server error',
                           status == 500 and 'could not store what you sent' in body and 'ERRORPAGE' in body,
                           '%s %s' % (status, body[:300]))
        log = self.logs()
        self.check('the PHP log names the folders another account put in the way',
                   all('keeps no posts in %s: it is %s' % (self.data_folder(site), what) in log
                       for site, what in (('site-a', 'no folder'), ('site-b', 'a folder of another user'))),
                   log[-1500:])
        if self.as_owner:
            os.chmod(self.parent, 0o755)

    def browser(self):
        port = self.port('site-a')
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'submit-processor-form.js')
        result = subprocess.run(['node', script, 'http://127.0.0.1:%d/%s' % (port, PAGE),
                                 'fill:[name="name"]=Chromium Visitor', 'fill:[name="email"]=c@example.com',
                                 'fill:[name="message"]=sent on port %d' % port, 'submit:#submit'],
                                capture_output=True, text=True, timeout=180)
        pages = [line.split('\t', 2) for line in result.stdout.splitlines() if line.startswith('PAGE\t')]
        self.check('Chromium sends the form to the server on port %d and ends on the success page' % port,
                   result.returncode == 0 and len(pages) == 2 and pages[1][1].endswith('/success.html')
                   and 'Chromium Visitor' in text_of(self.data_file('site-a')),
                   (result.stdout + result.stderr)[-1500:])

    def origins(self):
        """A post names another origin: refused with 403 on the error page,
        nothing kept; the page's own origin passes."""
        port, other = self.port('site-a'), self.port('site-b')
        cases = [('another site', {'Origin': 'http://evil.example'}),
                 ('another port of the same host', {'Origin': 'http://127.0.0.1:%d' % other}),
                 ('a page on another port of the same host', {'Referer': 'http://127.0.0.1:%d/kontakt.php' % other}),
                 ('the same port over another scheme', {'Origin': 'https://127.0.0.1:%d' % port}),
                 ('the default port of the same host', {'Origin': 'http://127.0.0.1'})]
        for name, headers in cases:
            status, _, body = self.send('site-a', 'Foreign', headers)
            self.check('a post from %s is refused with 403' % name, status == 403
                       and 'can only be sent from its own page' in body and 'ERRORPAGE' in body,
                       '%s %s' % (status, body[:300]))
        self.check('nothing of a refused post is kept', 'Foreign' not in text_of(self.data_file('site-a')), '')
        status, _, body = self.send('site-a', 'Own page', {'Origin': 'http://127.0.0.1:%d' % port,
                                                          'Referer': 'http://127.0.0.1:%d/%s' % (port, PAGE)})
        self.check('a post from the page\'s own origin is taken', status == 302
                   and 'Own page' in text_of(self.data_file('site-a')), '%s %s' % (status, body[:300]))
        status, _, body = post(port, PAGE, [('formid', 'form1'), ('name', 'Tokenless')], token=None)
        self.check('a post without the visitor\'s token is refused with 403 on the error page', status == 403
                   and 'This form has expired' in body and 'ERRORPAGE' in body, '%s %s' % (status, body[:300]))


def main():
    generated = sys.argv[1]
    kind = os.environ.get('BRISEL_WEB_SERVER', 'nginx')
    users = [OWNER, web_servers.SERVER_USER] if kind == 'nginx' else [web_servers.SERVER_USER]
    work = tempfile.mkdtemp(prefix='form-posts-')
    try:
        for user in users:
            case = Case(kind, user, generated, work)
            try:
                case.run()
            finally:
                report(case.end(), '%s: the servers are ended with their process groups' % case.tag)
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        shutil.rmtree(work, ignore_errors=True)
        home = pwd.getpwnam(OTHER).pw_dir
        for name in os.listdir(home):
            if name.startswith(('taken-', 'trap-')):
                path = os.path.join(home, name)
                shutil.rmtree(path, ignore_errors=True) if os.path.isdir(path) else os.remove(path)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
