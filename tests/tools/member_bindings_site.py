#!/usr/bin/python3
"""Serves the published site of tests/objects/membership/MemberBindingsTestSite.h
and tries, as an attacker would, to carry a login of one member store to the
pages of another and to guess the sign-up's captcha, all on loopback.

    member_bindings_site.py SITE_FOLDER MYSQL_PORT

The flat file usersdb.php and the table "members" of "membersdb" on a
private MariaDB (MYSQL_PORT) each hold a member "ann" with the same
password. The owner's captcha script (written here) puts the MD5 of the code
given in its query (?code=...) into the session. `php -S` serves the site
with eight workers in a process group of its own, ended at the close; with
BRISEL_WEB_SERVER naming a server of web_servers.py other than "php", that
server serves it, running PHP as its own user. Every PHP notice is a
failure. Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at
the end.
"""
import os
import re
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_site import Run, header, member_lines, placed, report, request, run_in_work_folder, set_cookies  # noqa: E402
from processor_site import start_mariadb, sql  # noqa: E402
import process_groups  # noqa: E402

AT_ONCE = 32
WRONG = 'The entered code was wrong.'


class Bindings(Run):
    def __init__(self, site, mysql_port, work):
        Run.__init__(self, site, {}, work)
        self.mysql_port = mysql_port
        self.sessions = os.path.join(work, 'sessions')
        os.makedirs(self.sessions)
        self.kind = os.environ.get('BRISEL_WEB_SERVER', 'php')

    # ---- Set-up --------------------------------------------------------------

    def seed(self):
        database = placed(os.path.join(self.site, 'usersdb.php'))
        self.member_folder(os.path.dirname(database))
        with open(database, 'w', newline='') as f:
            f.write('<?php exit; ?>\r\n')
            for name, full in (('ann', 'Ann Flat'), ('fay', 'Fay')):
                f.write('%s|%s|%s@flat.example.com|%s|1|NA\r\n' % (name, self.hash('annpass'), name, full))
        self.owners_file(database)
        sql(self.socket, "CREATE DATABASE membersdb; USE membersdb; "
            "CREATE TABLE members (username VARCHAR(50) NOT NULL PRIMARY KEY, password VARCHAR(255) NOT NULL, "
            "email VARCHAR(255) NOT NULL DEFAULT '', fullname VARCHAR(100) NOT NULL DEFAULT '', "
            "active TINYINT NOT NULL DEFAULT 0, code VARCHAR(32) NULL DEFAULT 'NA') CHARACTER SET utf8mb4; "
            "INSERT INTO members VALUES ('ann', '%s', 'ann@mysql.example.com', 'Ann MySQL', 1, 'NA'), "
            "('max', '%s', 'max@mysql.example.com', 'Max', 1, 'NA');" % (self.hash('annpass'), self.hash('annpass')))
        with open(os.path.join(self.site, 'welcome.html'), 'w') as f:
            f.write('<!doctype html><title>Welcome</title><p>WELCOME</p>')
        # The owner's picture script: a new code in the session at every view.
        with open(os.path.join(self.site, 'captchaform_captcha.php'), 'w') as f:
            f.write("<?php\nif (session_id() == '')\n{\n   session_start();\n}\n"
                    "$_SESSION['random_txt'] = md5(isset($_GET['code']) ? (string)$_GET['code'] : 'K7Q2');\n"
                    "header('Content-Type: image/gif');\nheader('Cache-Control: no-store');\n"
                    "echo base64_decode('R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7');\n")

    # ---- Requests ------------------------------------------------------------

    def get(self, page, session):
        return request(self.port, page, cookie='PHPSESSID=' + session if session else '')

    def visit_form(self, page):
        """A visitor's first look: (session, token, body)."""
        status, headers, body = request(self.port, page)
        session = set_cookies(headers).get('PHPSESSID', ('', ''))[0]
        token = re.search(r'name="csrf_token" value="([0-9a-f]{64})"', body)
        return session, token.group(1) if token else '', body

    def login(self, page, username, password):
        session, token, _ = self.visit_form(page)
        status, headers, body = request(self.port, page, [('form_name', 'loginform'), ('username', username),
                                                          ('password', password), ('csrf_token', token)],
                                        cookie='PHPSESSID=' + session)
        session = set_cookies(headers).get('PHPSESSID', (session, ''))[0]
        return status, header(headers, 'Location'), session

    # ---- Logins of one store on the pages of another ---------------------------

    def store_checks(self):
        stores = {'f': ('the flat file', 'login.php', 'FLAT ANN ONLY', "FLAT ANN'S PAGE"),
                  'm': ('MySQL', 'mlogin.php', 'MYSQL ANN ONLY', "MYSQL ANN'S PAGE")}
        for own, other in (('f', 'm'), ('m', 'f')):
            label, page, _, _ = stores[own]
            status, location, session = self.login(page, 'ann', 'annpass')
            self.check('ann of %s logs in' % label, status == 302 and location == 'welcome.html',
                       '%s %s' % (status, location))
            status, _, body = self.get(own + 'guarded.php', session)
            self.check('ann of %s opens the page of her store\'s ann' % label,
                       status == 200 and stores[own][2] in body, '%s %s' % (status, body[:300]))
            status, headers, body = self.get(other + 'guarded.php', session)
            self.check('ann of %s opens no page of %s\'s ann' % (label, stores[other][0]),
                       status == 403 and stores[other][2] not in body and header(headers, 'Location') is None,
                       '%s %r %s' % (status, header(headers, 'Location'), body[:300]))
            status, headers, body = self.get(own + 'redirect.php', session)
            self.check('the redirect rule of %s sends her on to her page' % label,
                       status == 302 and header(headers, 'Location') in (own + 'ann.php', './' + own + 'ann.php'),
                       '%s %r %s' % (status, header(headers, 'Location'), body[:300]))
            status, headers, body = self.get(other + 'redirect.php', session)
            self.check('the redirect rule of %s for its ann neither sends her on nor lets her in' % stores[other][0],
                       status == 403 and header(headers, 'Location') is None and 'STAYED' not in body,
                       '%s %r %s' % (status, header(headers, 'Location'), body[:300]))
            status, _, body = self.get('anyguarded.php', session)
            self.check('a list of names that names no store, on a site of two, admits ann of %s nowhere' % label,
                       status == 403 and 'ANY ANN' not in body, '%s %s' % (status, body[:300]))
            status, _, body = self.get('everyguarded.php', session)
            self.check('a page of every member of the site opens to ann of %s' % label,
                       status == 200 and 'EVERY MEMBER' in body, '%s %s' % (status, body[:300]))
            status, _, body = self.get(own + 'guarded.php', session)
            self.check('the other store\'s pages leave the login of %s as it was' % label,
                       status == 200 and stores[own][2] in body, '%s %s' % (status, body[:300]))

    def unmarked_session(self):
        """A session of a login made before logins named their store (the
        name only) opens no guarded page."""
        session = 'unmarked' + '0' * 24
        path = os.path.join(self.sessions, 'sess_' + session)
        with open(path, 'w') as f:
            f.write('username|s:3:"ann";fullname|s:3:"Ann";')
        os.chmod(path, 0o666)
        answers = {page: self.get(page, session)[0] for page in ('fguarded.php', 'mguarded.php', 'everyguarded.php',
                                                                'fredirect.php')}
        self.check('a session that names no store opens no guarded page', set(answers.values()) == {403},
                   repr(answers))

    # ---- The captcha ----------------------------------------------------------

    def records(self):
        return [line.split('|')[0] for line in member_lines(placed(os.path.join(self.site, 'usersdb.php')))
                if line and not line.startswith('<?php')]

    def signup(self, session, token, user, code):
        fields = [('form_name', 'signupform'), ('fullname', 'Cora Test'), ('username', user), ('password', 'pass_1'),
                  ('confirmpassword', 'pass_1'), ('email', user + '@example.com'), ('captcha', code),
                  ('csrf_token', token)]
        return request(self.port, 'signup.php', fields, cookie='PHPSESSID=' + session)

    def picture(self, session, code):
        status, _, _ = request(self.port, 'captchaform_captcha.php?code=' + code, cookie='PHPSESSID=' + session)
        return status

    def captcha_checks(self):
        session, token, body = self.visit_form('signup.php')
        pictures = re.findall(r'<img src="captchaform_captcha\.php\?([0-9a-f]{16})"', body)
        self.check('the sign-up form shows a picture of its own address and the code box',
                   len(pictures) == 1 and 'name="captcha"' in body and token, body[:1500])
        self.check('one picture is shown', self.picture(session, 'RIGHT1') == 200)
        answers = []
        for guess in ('WRONG1', 'WRONG2', 'WRONG3'):
            status, _, body = self.signup(session, token, 'cora', guess)
            shown = re.findall(r'<img src="captchaform_captcha\.php\?([0-9a-f]{16})"', body)
            answers.append((status, WRONG in body, shown))
        self.check('each wrong code is told and the form shows a new picture',
                   all(a[0] == 200 and a[1] and len(a[2]) == 1 for a in answers)
                   and len(set(a[2][0] for a in answers) | set(pictures)) == 4, repr(answers))
        status, headers, body = self.signup(session, token, 'cora', 'RIGHT1')
        self.check('after 3 wrong codes on one picture its right code is refused',
                   status == 200 and WRONG in body and 'cora' not in self.records(),
                   '%s %r %s' % (status, header(headers, 'Location'), body[:600]))
        self.picture(session, 'RIGHT2')
        status, headers, body = self.signup(session, token, 'cora', 'RIGHT2')
        self.check('the right code of a new picture signs up', status == 302 and 'cora' in self.records(),
                   '%s %r %s' % (status, header(headers, 'Location'), body[:600]))

        # One picture, many guesses at once from as many connections.
        session, token, _ = self.visit_form('signup.php')
        self.picture(session, 'RIGHT3')
        answers = self.at_once(lambda i: self.signup(session, token, 'wild%d' % i, 'GUESS%d' % i))
        status, _, body = self.signup(session, token, 'wild', 'RIGHT3')
        self.check('%d wrong codes sent at once on one picture are all refused, and then its right one too' % AT_ONCE,
                   all(a[0] == 200 and WRONG in a[2] for a in answers) and status == 200 and WRONG in body
                   and not [name for name in self.records() if name.startswith('wild')],
                   '%r %s %r' % (sorted(set((a[0], WRONG in a[2]) for a in answers)), status, self.records()))
        self.picture(session, 'RIGHT4')
        answers = self.at_once(lambda i: self.signup(session, token, 'same%d' % i, 'RIGHT4'))
        stored = [name for name in self.records() if name.startswith('same')]
        self.check('of %d posts of one picture\'s right code sent at once one signs up, the others are refused'
                   % AT_ONCE, len(stored) == 1 and sum(1 for a in answers if a[0] == 302) == 1
                   and sum(1 for a in answers if a[0] == 200 and WRONG in a[2]) == AT_ONCE - 1,
                   '%r %r' % (stored, sorted(set((a[0], WRONG in a[2]) for a in answers))))

    def at_once(self, send):
        barrier = threading.Barrier(AT_ONCE)
        answers = [None] * AT_ONCE

        def run(i):
            try:
                barrier.wait(60)
                answers[i] = send(i)
            except Exception as error:  # a failed request is an answer too
                answers[i] = (0, [], repr(error))
        threads = [threading.Thread(target=run, args=(i,)) for i in range(AT_ONCE)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        return answers

    def run(self):
        self.mysql, self.socket = start_mariadb(self.mysql_port, self.work)
        self.seed()
        if self.kind != 'php':
            os.chmod(self.sessions, 0o777)
        self.start_php({'session.save_path': self.sessions})
        ended = False
        try:
            self.store_checks()
            self.unmarked_session()
            self.captcha_checks()
            log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
            self.check('no PHP error in the server log',
                       'PHP Warning' not in log and 'PHP Fatal' not in log and 'PHP Parse' not in log, log[:800])
            self.server_log_check()
        finally:
            ended = self.stop_php()
            ended = process_groups.end(self.mysql, 30) and ended
        report(ended, 'the servers and their workers are ended with their process groups')


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    return run_in_work_folder('member-bindings-', lambda work: Bindings(site, port, work).run())


if __name__ == '__main__':
    sys.exit(main())
