#!/usr/bin/python3
"""Attacks the guards of two published members' sites on one host, all on
loopback, as an attacker would: guesses sent at once from many connections,
logins carried from one store to another, posts from elsewhere.

    membership_guards_site.py FOLDER MYSQL_PORT

FOLDER holds the sites "a" and "b" (see MembershipGuardsTestSite.h). A
private MariaDB on MYSQL_PORT holds the table "members" of "membersdb"; the
pages' account "limited" may read and change rows but not make tables, the
administration page's account "owner" may. `php -S` serves FOLDER with 32
workers in a process group of its own, ended at the close; every PHP notice
is a failure. Prints "OK\tname" or "FAIL\tname\tdetail" per check and
"DONE" at the end.

With BRISEL_WEB_SERVER naming a server of web_servers.py other than "php",
that server serves FOLDER instead, running PHP as its own user, with its
own number of workers: FOLDER's files belong to the FTP account that
uploaded them, and the member files and their folders are opened to the
web server as the publish log tells the owner to.
"""
import base64
import glob
import http.client
import os
import re
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_site import MEMBER_FOLDER, Run, report, report_cut_wrong_waits, run_in_work_folder  # noqa: E402
from processor_site import free_port, start_mariadb, sql, wait_port  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402

AT_ONCE = 32
LIMIT = 5
# A member's password of 85 bytes of UTF-8 (45 letters), set before
# passwords were held to the 72 bytes bcrypt reads.
LONG = 'lena_' + '\u00e4' * 40


PREPEND = r'''<?php
// The request's time, by which the failed logins are counted, moved on by
// the harness past a window instead of waiting it out.
$_SERVER['REQUEST_TIME'] += (int)@file_get_contents(dirname('%(notices)s') . '/clock.txt');
error_reporting(E_ALL);
set_error_handler(function ($number, $text, $file, $line) {
   if (!(error_reporting() & $number)) { return false; }
   file_put_contents('%(notices)s', "$number $text at $file:$line\n", FILE_APPEND);
   return true;
});
'''


def exchange(connection, page, fields=None, cookies=None, headers=None):
    """A GET (fields None) or form post of page on connection, sending
    cookies (a dict), after which the connection is closed: (status, headers
    dict lower-cased, body, the answer's Set-Cookie lines in order)."""
    try:
        sent = dict(headers or {})
        body = None
        if fields is not None:
            body = urllib.parse.urlencode(fields)
            sent['Content-Type'] = 'application/x-www-form-urlencoded'
        if cookies:
            sent['Cookie'] = '; '.join('%s=%s' % pair for pair in cookies.items())
        connection.request('POST' if fields is not None else 'GET', '/' + page, body=body, headers=sent)
        response = connection.getresponse()
        text = response.read().decode('utf-8', 'replace')
        lines = [value for name, value in response.getheaders() if name.lower() == 'set-cookie']
        return response.status, {k.lower(): v for k, v in response.getheaders()}, text, lines
    finally:
        connection.close()


def AdminText(text):
    """text as the administration page shows it (its quotes escaped)."""
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;').replace("'", '&#039;')


def cookie_of(line):
    """The name and value a Set-Cookie line sets."""
    key, _, rest = line.partition('=')
    return key, rest.split(';', 1)[0]


class Site(Run):
    """The two sites, checked as the membership harness checks (notices, hashes)."""

    def __init__(self, folder, mysql_port, work):
        self.folder = folder
        self.site = folder
        self.mysql_port = mysql_port
        self.work = work
        self.kind = os.environ.get('BRISEL_WEB_SERVER', 'php')
        # How many requests a hosting server runs at once: its own number.
        self.hosting_workers = None
        # The wait of a wrong password the pages are given (see
        # cut_wrong_waits); None: the published one.
        self.wrong_wait_ms = 20

    # ---- Requests ------------------------------------------------------------

    def request(self, page, fields=None, cookies=None, headers=None, port=None):
        """GET (fields None) or form post; (status, headers dict lower-cased, body, cookies set)."""
        connection = http.client.HTTPConnection('127.0.0.1', port or self.port, timeout=120)
        status, got_headers, text, lines = exchange(connection, page, fields, cookies, headers)
        return status, got_headers, text, dict(cookie_of(line) for line in lines)

    def visit(self, page, cookies=None, port=None):
        """A visitor's first look: (cookies, token)."""
        cookies = dict(cookies or {})
        _, _, body, got = self.request(page, cookies=cookies, port=port)
        cookies.update(got)
        token = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
        return cookies, token.group(1) if token else ''

    def at_once(self, prepare, send, count=AT_ONCE):
        """count visitors, each prepared on its own (a session, a token),
        then all sent together from as many connections; their answers."""
        prepared = [prepare(i) for i in range(count)]
        barrier = threading.Barrier(count)
        answers = [None] * count

        def run(i):
            try:
                barrier.wait(60)
                answers[i] = send(i, prepared[i])
            except Exception as error:  # a failed request is an answer too
                answers[i] = (0, {}, repr(error), {})
        threads = [threading.Thread(target=run, args=(i,)) for i in range(count)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        return answers

    # ---- Set-up --------------------------------------------------------------

    def seed(self):
        # Site a as the publish log tells the owner to lay it out: the
        # member file in the folder of its own (where the one-password
        # pages count too), the folder of the pages closed to the web
        # server. Site b as an earlier version had it: the member file
        # beside the pages, whose folder the web server may write; its
        # first login moves the file into the folder of its own.
        if self.wrong_wait_ms is not None:
            report_cut_wrong_waits(self.folder, self.wrong_wait_ms)
        self.members_folder = os.path.join(self.folder, 'a', MEMBER_FOLDER)
        os.makedirs(self.members_folder, exist_ok=True)
        self.member_file = os.path.join(self.members_folder, 'usersdb.php')
        with open(self.member_file, 'w', newline='') as f:
            f.write('<?php exit; ?>\r\n')
            for name, password in (('racer', 'racerpass'), ('alice', 'alicepass'), ('bob', 'bobflat'), ('lena', LONG)):
                f.write('%s|%s|%s@example.com|%s|1|NA\r\n' % (name, self.hash(password), name, name.title()))
        with open(os.path.join(self.folder, 'b', 'usersdb.php'), 'w', newline='') as f:
            f.write('<?php exit; ?>\r\nalice|%s|alice@example.org|Alice B|1|NA\r\n' % self.hash('alicebee'))
        if self.kind != 'php':
            # What the owner writes is his, and the folders of the member
            # files are open to the web server.
            owner = os.stat(self.folder)
            for path in (self.members_folder, self.member_file, os.path.join(self.folder, 'b', 'usersdb.php')):
                os.chown(path, owner.st_uid, owner.st_gid)
            web_servers.open_to_server_group(self.member_file, 0o660)
            web_servers.open_to_server_group(self.members_folder)
            web_servers.open_to_server_group(os.path.join(self.folder, 'b', 'usersdb.php'), 0o664)
            web_servers.open_to_server_group(os.path.join(self.folder, 'b'))
        sql(self.socket, "CREATE DATABASE membersdb; USE membersdb; "
            "CREATE TABLE members (username VARCHAR(50) NOT NULL PRIMARY KEY, password VARCHAR(255) NOT NULL, "
            "email VARCHAR(255) NOT NULL DEFAULT '', fullname VARCHAR(100) NOT NULL DEFAULT '', "
            "active TINYINT NOT NULL DEFAULT 0, code VARCHAR(32) NULL DEFAULT 'NA') CHARACTER SET utf8mb4; "
            "INSERT INTO members VALUES ('bob', '%s', 'bob@mysql.example.com', 'Bob in MySQL', 1, 'NA'), "
            "('racer', '%s', 'racer@example.com', 'Racer', 1, 'NA'), ('lena', '%s', 'lena@example.com', 'Lena', 1, 'NA');"
            % (self.hash('bobmysql'), self.hash('racerpass'), self.hash(LONG)))
        sql(self.socket, "CREATE USER 'limited'@'%' IDENTIFIED BY 'limited-secret'; "
            "GRANT SELECT, INSERT, UPDATE, DELETE ON membersdb.* TO 'limited'@'%'; "
            "CREATE USER 'owner'@'%' IDENTIFIED BY 'owner-secret'; GRANT ALL ON membersdb.* TO 'owner'@'%';")

    def start_php(self, workers=AT_ONCE, options=()):
        """php -S on a free port with workers (1: a single one); its port."""
        self.notice_file = os.path.join(self.work, 'notices.txt')
        self.clock_file = os.path.join(self.work, 'clock.txt')
        self.clock = getattr(self, 'clock', 0)
        prepend = os.path.join(self.work, 'prepend.php')
        with open(prepend, 'w') as f:
            f.write(PREPEND % {'notices': self.notice_file})
        self.error_log = os.path.join(self.work, 'php-error.log')
        port = free_port()
        if self.kind != 'php':
            ini = {'auto_prepend_file': prepend, 'display_errors': '1', 'session.use_strict_mode': '1'}
            for i in range(0, len(options), 2):
                name, _, value = options[i + 1].partition('=')
                ini[name] = value
            self.servers.append(self.start_server(self.kind, ini, port, 1 if workers == 1 else self.hosting_workers))
            return port
        env = dict(os.environ)
        env.pop('PHP_CLI_SERVER_WORKERS', None)
        if workers > 1:
            env['PHP_CLI_SERVER_WORKERS'] = str(workers)
        log = open(os.path.join(self.work, 'php-server-%d.log' % port), 'w')
        server = process_groups.start(['php', '-d', 'auto_prepend_file=' + prepend, '-d', 'error_log=' + self.error_log,
                                       '-d', 'log_errors=1', '-d', 'display_errors=1', '-d', 'session.use_strict_mode=1',
                                       '-d', 'session.save_path=' + self.work] + list(options) +
                                      ['-S', '127.0.0.1:%d' % port, '-t', self.folder],
                                      stdout=log, stderr=log, cwd=self.folder, env=env)
        self.servers.append(server)
        if not wait_port(port, 20, server, 'php -S', [os.path.join(self.work, 'php-server-%d.log' % port)]):
            raise RuntimeError('php -S did not start' + process_groups.taken_note(port))
        return port

    def end_server(self, server):
        return server.end() if isinstance(server, web_servers.Server) else process_groups.end(server)

    # ---- Guesses at once -----------------------------------------------------

    def login_race(self, page, label):
        """Wrong passwords all at once, then the right one."""
        def send(i, visitor):
            cookies, token = visitor
            password = 'racerpass' if i == AT_ONCE else 'wrong%d' % i
            return self.request(page, [('form_name', 'loginform'), ('username', 'racer'), ('password', password),
                                       ('csrf_token', token)], cookies=cookies)
        answers = self.at_once(lambda i: self.visit(page), send)
        right = send(AT_ONCE, self.visit(page))
        self.judged_check(label, answers, right, lambda status, body: status == 302)

    def judged_check(self, label, answers, right, judged_answer):
        judged = [a for a in answers if judged_answer(a[0], a[2])]
        refused = [a for a in answers if a[0] == 429 and 'Too many failed logins' in a[2]]
        self.check('%s: of %d wrong guesses sent at once at most %d are judged, the others refused as too many'
                   % (label, AT_ONCE, LIMIT), 1 <= len(judged) <= LIMIT and len(judged) + len(refused) == AT_ONCE,
                   '%d judged, %d refused: %r' % (len(judged), len(refused),
                                                  sorted(set((a[0], a[2][:80]) for a in answers))))
        self.check('%s: then the right password is refused too' % label, right[0] == 429, '%s %s' % (right[0], right[2][:200]))

    def admin_race(self):
        def prepare(i):
            return self.visit('a/loginadmin.php', {})

        def send(i, visitor):
            cookies, token = visitor
            password = 'adminpass' if i == AT_ONCE else 'wrong%d' % i
            return self.request('a/loginadmin.php', [('action', 'login'), ('admin_password', password),
                                                    ('csrf_token', token)], cookies=cookies)
        answers = self.at_once(prepare, send)
        right = send(AT_ONCE, prepare(AT_ONCE))
        self.judged_check('the administration page', answers, right,
                          lambda status, body: status == 302 or (status == 200 and 'The password is not right.' in body))

    def single_race(self):
        def send(i, visitor):
            cookies, token = visitor
            password = 'lemonade' if i == AT_ONCE else 'wrong%d' % i
            return self.request('a/single.php', [('form_name', 'pagepassword'), ('password', password),
                                                ('csrf_token', token)], cookies=cookies)
        answers = self.at_once(lambda i: self.visit('a/single.php'), send)
        right = send(AT_ONCE, self.visit('a/single.php'))
        self.judged_check('the one-password form', answers, right, lambda status, body: status in (200, 302))

    def basic_race(self):
        def send(i, visitor):
            password = 'lemonade' if i == AT_ONCE else 'wrong%d' % i
            pair = base64.b64encode(('user:' + password).encode()).decode()
            return self.request('a/basic.php', headers={'Authorization': 'Basic ' + pair})
        answers = self.at_once(lambda i: None, send)
        right = send(AT_ONCE, None)
        self.judged_check('the one-password page over HTTP', answers, right, lambda status, body: status in (200, 401))

    # ---- A NUL or more than 72 bytes -------------------------------------------

    def nul_and_long_passwords(self):
        """Every password check takes a password with a NUL for none,
        whatever stands before it (bcrypt would read only that), and one
        past 72 bytes whole: a member who set one before logs in with it.
        The administration page refuses to set either, with its message.
        Arrays for passwords are refused alike, never a failure. Fewer wrong
        guesses than the limit on each; the window is passed after them."""
        def sent(page, fields, cookies=None, headers=None):
            """A post of fields with a new visitor's token (fields None: a
            GET): (status, headers, body, the visitor's cookies)."""
            if fields is None:
                return self.request(page, cookies=cookies, headers=headers)
            cookies, token = self.visit(page, cookies)
            answer = self.request(page, fields + [('csrf_token', token)], cookies=cookies, headers=headers)
            cookies.update(answer[3])
            return answer[:3] + (cookies,)

        def misjudged(send, cases, judge):
            """The cases (password, label, 'in' or 'out') whose answer judge
            (status, headers, body, cookies) calls otherwise ('in', 'out' or
            anything else for an answer that is neither)."""
            wrong = []
            for password, label, expected in cases:
                status, headers, body, cookies = send(password)
                if judge(status, headers, body, cookies) != expected:
                    wrong.append('%s: %s %s %s' % (label, status, headers.get('location'), body[:160]))
            return wrong

        def login(page, username):
            return lambda password: sent(page, [('form_name', 'loginform'), ('username', username)] + (
                [('password[]', 'x')] if password is None else [('password', password)]))

        def logged_in(status, headers, body, cookies):
            if status != 302:
                return status
            return 'in' if (headers.get('location') or '').endswith('guarded.php') else 'out'

        for page, user, right in (('a/login.php', 'alice', 'alicepass'), ('a/mlogin.php', 'bob', 'bobmysql')):
            wrong = misjudged(login(page, user), [
                (right + '\0zzzz', 'the password, a NUL and more', 'out'),
                (right + '\0', 'the password and a NUL', 'out'),
                (None, 'an array', 'out'),
                (right, 'the password', 'in')], logged_in)
            wrong += misjudged(login(page, 'lena'), [
                (LONG + '\0x', 'the 85 bytes, a NUL and more', 'out'),
                (LONG, 'the 85 bytes set before', 'in')], logged_in)
            self.check('%s: the right password with a NUL and more after it logs nobody in, one of 85 bytes set '
                       'before still logs in' % page, not wrong, repr(wrong))

        def admin(password):
            return sent('a/loginadmin.php', [('action', 'login')] + (
                [('admin_password[]', 'adminpass')] if password is None else [('admin_password', password)]))

        wrong = misjudged(admin, [
            ('adminpass\0zzzz', 'the password, a NUL and more', 'out'),
            ('adminpass' + 'z' * 70, 'the password and 70 bytes more', 'out'),
            (None, 'an array', 'out'),
            ('adminpass', 'the password', 'in')],
            lambda status, headers, body, cookies: 'in' if status == 302 else (
                'out' if status == 200 and 'The password is not right.' in body else status))
        self.check('the administration page: the right password with a NUL and more after it signs nobody in',
                   not wrong, repr(wrong))

        # The owner, signed in, sets members' passwords on the MySQL store.
        owner = admin('adminpass')[3]
        hashes = lambda: sql(self.socket, 'SELECT username, password FROM membersdb.members ORDER BY username')
        before = hashes()
        refused = []
        told = AdminText('The password may hold at most 72 bytes (a letter beyond A to Z takes two to four) and no '
                         'NUL character.')
        for action, name, password, label in (
                ('create', 'nula', 'nulpass\0zz', 'a new member\'s password with a NUL'),
                ('create', 'longa', 'x' * 73, 'one of 73 bytes'),
                ('create', 'umla', '\u00e4' * 37, 'one of 37 letters, 74 bytes'),
                ('update', 'bob', 'bobnew\0zz', 'bob\'s new password with a NUL'),
                ('update', 'bob', 'y' * 73, 'bob\'s new password of 73 bytes'),
                ('create', 'arra', None, 'an array')):
            fields = [('action', action), ('id', name if action == 'update' else ''), ('username', name),
                      ('password[]', 'x') if password is None else ('password', password), ('fullname', 'N'),
                      ('email', 'n@example.com'), ('active', '1')]
            status, _, body, _ = sent('a/loginadmin.php', fields, owner)
            if not (status == 200 and (told if password is not None else 'The password may not be empty.') in body):
                refused.append('%s: %s %s' % (label, status, body[:200]))
        self.check('the administration page refuses to set a password with a NUL or past 72 bytes with its '
                   'message, and changes nothing', not refused and hashes() == before,
                   '%r %r' % (refused, [row for row in hashes() if row not in before]))
        status, _, body, _ = sent('a/loginadmin.php', [('action', 'create'), ('username', 'umlb'),
                                                       ('password', '\u00e4' * 36), ('fullname', 'U'),
                                                       ('email', 'u@example.com'), ('active', '1')], owner)
        wrong = misjudged(login('a/mlogin.php', 'umlb'), [
            ('\u00e4' * 36 + '\0', 'the 72 bytes and a NUL', 'out'), ('\u00e4' * 36, 'the 72 bytes', 'in')],
            logged_in)
        self.check('a password of 36 letters, 72 bytes, is set there and logs in', status == 302 and not wrong,
                   '%s %s %r' % (status, body[:200], wrong))

        def single(password):
            return sent('a/single.php', [('form_name', 'pagepassword')] + (
                [('password[]', 'lemonade')] if password is None else [('password', password)]))

        def opened(status, headers, body, cookies):
            if status == 302:
                return 'in' if 'MEMBERS ONLY' in self.request('a/single.php', cookies=cookies)[2] else 'no page'
            return 'out' if status == 200 and 'is invalid' in body and 'MEMBERS ONLY' not in body else status

        wrong = misjudged(single, [
            ('lemonade\0zzzz', 'the password, a NUL and more', 'out'),
            ('lemonade' + 'z' * 70, 'the password and 70 bytes more', 'out'),
            (None, 'an array', 'out'),
            ('lemonade', 'the password', 'in')], opened)
        self.check('the one-password form: the right password with a NUL and more after it opens nothing',
                   not wrong, repr(wrong))

        def basic(password):
            pair = base64.b64encode(b'user:' + password.encode('utf-8')).decode()
            return sent('a/basic.php', None, headers={'Authorization': 'Basic ' + pair})

        wrong = misjudged(basic, [
            ('lemonade\0zzzz', 'the password, a NUL and more', 'out'),
            ('lemonade' + 'z' * 70, 'the password and 70 bytes more', 'out'),
            ('lemonade', 'the password', 'in')],
            lambda status, headers, body, cookies: 'in' if status == 200 and 'MEMBERS ONLY' in body else (
                'out' if status == 401 and 'MEMBERS ONLY' not in body else status))
        self.check('the one-password page over HTTP: the right password with a NUL and more after it opens nothing',
                   not wrong, repr(wrong))
        # The races after start from no failures.
        self.pass_window(901)

    # ---- The failed logins' table ----------------------------------------------

    def counter_table(self):
        cookies, token = self.visit('a/mlogin.php')
        status, headers, body, _ = self.request('a/mlogin.php', [('form_name', 'loginform'), ('username', 'bob'),
                                                                ('password', 'bobmysql'), ('csrf_token', token)],
                                                cookies=cookies)
        self.check('without the failed logins\' table a login is refused as a store failure, not let through',
                   status == 500 and 'The member database cannot be reached' in body and 'location' not in headers,
                   '%s %s %s' % (status, headers.get('location'), body[:200]))
        tables = sql(self.socket, "SHOW TABLES FROM membersdb LIKE 'members_logins'")
        self.check('a login made no table', tables == [], repr(tables))
        status, _, body, _ = self.request('a/loginadmin.php')
        tables = sql(self.socket, "SHOW TABLES FROM membersdb LIKE 'members_logins'")
        self.check('the administration page makes the failed logins\' table', status == 200 and tables == [['members_logins']],
                   '%s %r %s' % (status, tables, body[:200]))
        cookies, token = self.visit('a/mlogin.php')
        status, headers, body, _ = self.request('a/mlogin.php', [('form_name', 'loginform'), ('username', 'bob'),
                                                                ('password', 'bobmysql'), ('csrf_token', token)],
                                                cookies=cookies)
        self.check('then an account that may not make tables logs members in', status == 302,
                   '%s %s' % (status, body[:200]))

    # ---- Logins of other stores ----------------------------------------------------

    def login(self, page, username, password):
        cookies, token = self.visit(page)
        status, headers, body, got = self.request(page, [('form_name', 'loginform'), ('username', username),
                                                         ('password', password), ('csrf_token', token)], cookies=cookies)
        cookies.update(got)
        return status, cookies

    def other_stores(self):
        status, cookies = self.login('a/login.php', 'alice', 'alicepass')
        shown = self.request('a/guarded.php', cookies=cookies)
        self.check('a member of site a opens site a\'s guarded page', status == 302 and shown[0] == 200
                   and 'MEMBERS ONLY' in shown[2], '%s %s' % (status, shown[0]))
        other = self.request('b/guarded.php', cookies=cookies)
        self.check('the same login opens no page of site b, whose list names a member "alice" of its own',
                   other[0] in (302, 403) and 'MEMBERS ONLY' not in other[2], '%s %s' % (other[0], other[2][:200]))
        status, cookies = self.login('b/login.php', 'alice', 'alicebee')
        shown = self.request('b/guarded.php', cookies=cookies)
        self.check('site b\'s own alice opens it', status == 302 and shown[0] == 200 and 'MEMBERS ONLY' in shown[2],
                   '%s %s' % (status, shown[0]))
        status, cookies = self.login('a/login.php', 'bob', 'bobflat')
        profile = self.request('a/profile.php', cookies=cookies)
        self.check('a flat-file login opens no profile of the MySQL store, even of a member of the same name',
                   status == 302 and profile[0] in (302, 403) and 'bob@mysql.example.com' not in profile[2],
                   '%s %s %s' % (status, profile[0], profile[2][:300]))
        status, cookies = self.login('a/mlogin.php', 'bob', 'bobmysql')
        profile = self.request('a/profile.php', cookies=cookies)
        self.check('a login in the MySQL store opens its profile', status == 302 and profile[0] == 200
                   and 'bob@mysql.example.com' in profile[2], '%s %s %s' % (status, profile[0], profile[2][:300]))

    def other_admin(self):
        cookies, token = self.visit('a/loginadmin.php')
        status, _, body, got = self.request('a/loginadmin.php', [('action', 'login'), ('admin_password', 'adminpass'),
                                                                ('csrf_token', token)], cookies=cookies)
        cookies.update(got)
        mine = self.request('a/loginadmin.php', cookies=cookies)
        self.check('the owner of site a signs in to its administration page', status == 302 and mine[0] == 200
                   and 'racer@example.com' in mine[2], '%s %s %s' % (status, mine[0], body[:200]))
        other = self.request('b/loginadmin.php', cookies=cookies)
        self.check('and is not signed in to site b\'s', other[0] == 200 and 'name="admin_password"' in other[2]
                   and 'alice@example.org' not in other[2], '%s %s' % (other[0], other[2][:300]))

    # ---- Posts from elsewhere ----------------------------------------------------

    def tokenless_posts(self):
        answers = []
        for i in range(LIMIT + 3):
            cookies, _ = self.visit('a/single2.php')
            answers.append(self.request('a/single2.php', [('form_name', 'pagepassword'), ('password', 'wrong%d' % i)],
                                        cookies=cookies)[0])
        self.check('posts without the form\'s token are refused as expired', answers == [403] * (LIMIT + 3), repr(answers))
        cookies, token = self.visit('a/single2.php')
        status, _, body, got = self.request('a/single2.php', [('form_name', 'pagepassword'), ('password', 'lemonade'),
                                                             ('csrf_token', token)], cookies=cookies)
        cookies.update(got)
        shown = self.request('a/single2.php', cookies=cookies)
        self.check('and do not lock the page: its password then opens it', status == 302 and shown[0] == 200
                   and 'MEMBERS ONLY' in shown[2], '%s %s %s' % (status, shown[0], body[:200]))

    # ---- Recovery mails ------------------------------------------------------------

    def recovery_timing(self):
        """On a server of one worker, whose mail system takes its time, the
        request after a recovery waits as long after a member's address as
        after a stranger's; the members' mails are sent."""
        outbox = os.path.join(self.work, 'outbox')
        os.makedirs(outbox)
        os.chmod(outbox, 0o777)
        slow = os.path.join(self.work, 'slow-sendmail.sh')
        with open(slow, 'w') as f:
            # A name of its own for each mail (process numbers come round
            # again on a busy machine).
            f.write('#!/bin/sh\nsleep 0.6\npart=$(mktemp "%s/mail-XXXXXXXXXX.part") && cat > "$part" && mv "$part" "${part%%.part}.eml"\n'
                    % outbox)
        os.chmod(slow, 0o755)
        port = self.start_php(1, ('-d', 'sendmail_path=' + slow))
        with open(os.path.join(self.folder, 'a', 'ping.txt'), 'w') as f:
            f.write('pong')
        waits = {'member': [], 'stranger': []}
        answers = []
        for member, stranger in (('racer', 'nobody1'), ('alice', 'nobody2'), ('bob', 'nobody3')):
            for kind, address in (('member', member + '@example.com'), ('stranger', stranger + '@example.com')):
                cookies, token = self.visit('a/recover.php', port=port)
                status = self.request('a/recover.php', [('form_name', 'forgotpasswordform'), ('email', address),
                                                        ('csrf_token', token)], cookies=cookies, port=port)[0]
                start = time.monotonic()
                ping = self.request('a/ping.txt', port=port)
                waits[kind].append(time.monotonic() - start)
                answers.append((status, ping[0]))
        median = {kind: sorted(values)[1] for kind, values in waits.items()}
        self.check('after a recovery request the next one waits as long for a member\'s address as for a stranger\'s',
                   all(a == (302, 200) for a in answers) and abs(median['member'] - median['stranger']) < 0.3,
                   '%r %r' % (answers, waits))
        deadline = time.monotonic() + 30
        while len(glob.glob(os.path.join(outbox, '*.eml'))) < 3 and time.monotonic() < deadline:
            time.sleep(0.05)
        mails = glob.glob(os.path.join(outbox, '*.eml'))
        self.check('the members\' recovery mails are sent, the strangers\' none', len(mails) == 3, repr(mails))

    def run(self):
        self.serve(self.checks)

    def serve(self, checks):
        """Runs checks with the private MariaDB and the site's server,
        ending both with their process groups."""
        self.mysql, self.socket = start_mariadb(self.mysql_port, self.work)
        self.seed()
        self.servers = []
        self.port = self.start_php()
        try:
            checks()
        finally:
            ended = all([self.end_server(server) for server in self.servers])
            ended = process_groups.end(self.mysql, 30) and ended
        report(ended, 'the servers and their workers are ended with their process groups')

    def checks(self):
        self.counter_table()
        self.other_admin()
        self.nul_and_long_passwords()
        self.login_race('a/login.php', 'the login on a flat file')
        self.login_race('a/mlogin.php', 'the login on MySQL, whose account may not make tables')
        self.admin_race()
        self.single_race()
        self.basic_race()
        self.other_stores()
        self.tokenless_posts()
        self.recovery_timing()
        log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
        self.check('no database password reaches the server log', 'limited-secret' not in log
                   and 'owner-secret' not in log, log[:800])
        self.server_log_check(self.servers)


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    return run_in_work_folder('membership-guards-', lambda work: Site(folder, port, work).run())


if __name__ == '__main__':
    sys.exit(main())
