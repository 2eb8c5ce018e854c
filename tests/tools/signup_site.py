#!/usr/bin/python3
"""Serves a published site of the sign-up, edit-profile and user
administrator kinds as a web server would and uses it as visitors, members
and the site's owner do, all on loopback.

    signup_site.py SITE_FOLDER PREFIX PART

The site holds, each name after PREFIX (empty, or "c_" for the pages whose
forms were converted into form objects): signup_auto.php, signup_owner.php
and signup_mail.php (the three activation modes, custom fields "Phone
Number" (required) and "Size" (S, M, L)), login.php, edit.php (the edit
profile, no access page) and admin.php with its page loginadmin.php (admin
password "lemonade") and signup_captcha.php (a sign-up with the captcha,
its form's ID "CaptchaForm"). PART is "signup", "edit", "admin" or
"captcha". Mails are caught
by a recording sendmail_path; sessions are kept in a folder of the run.
Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at the end.
"""
import glob
import json
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_site import PREPEND, RESULTS, Run, header, member_lines, placed, report, request, set_cookies  # noqa: E402
from processor_site import free_port, sql, start_mariadb, wait_port  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402


class SignupRun(Run):
    def __init__(self, site, prefix, part, work, mysql_port=0):
        Run.__init__(self, site, {}, work)
        self.mysql_port = mysql_port
        self.socket = None
        self.prefix = prefix
        self.part = part
        self.outbox = os.path.join(work, 'outbox')
        self.sessions = os.path.join(work, 'sessions')
        os.makedirs(self.outbox)
        os.makedirs(self.sessions)
        self.cookie_name = 'PHPSESSID'
        # Where the pages keep the member file "./usersdb.php".
        self.database = placed(os.path.join(site, 'usersdb.php'))
        self.signups = 0

    def start_php(self):
        self.clock_file = os.path.join(self.work, 'clock.txt')
        self.clock = 0
        self.notice_file = os.path.join(self.work, 'notices.txt')
        self.tokened_file = os.path.join(self.work, 'tokened.txt')
        prepend = os.path.join(self.work, 'prepend.php')
        with open(prepend, 'w') as f:
            f.write(PREPEND % {'notices': self.notice_file, 'tokened': self.tokened_file})
        recorder = os.path.join(self.work, 'fake-qmail-sendmail.sh')
        with open(recorder, 'w') as f:
            f.write('#!/bin/sh\nf="%s/mail-$(date +%%s%%N)-$$"\n{ echo "ARGS: $*"; cat; } > "$f.part" && mv "$f.part" "$f.eml"\n' % self.outbox)
        os.chmod(recorder, 0o755)
        self.error_log = os.path.join(self.work, 'php-error.log')
        self.port = free_port()
        kind = os.environ.get('BRISEL_WEB_SERVER', 'php')
        if kind != 'php':
            # The same settings for a web server running PHP as its own user
            # (its sessions folder is self.sessions).
            os.chmod(self.outbox, 0o777)
            self.php = self.start_server(kind, {'auto_prepend_file': prepend, 'display_errors': '1',
                                                'session.use_strict_mode': '1', 'sendmail_path': recorder})
            return
        log = open(os.path.join(self.work, 'php-server.log'), 'w')
        env = dict(os.environ, PHP_CLI_SERVER_WORKERS='4')
        self.php = process_groups.start(['php', '-d', 'auto_prepend_file=' + prepend, '-d', 'error_log=' + self.error_log,
                                     '-d', 'log_errors=1', '-d', 'display_errors=1', '-d', 'session.use_strict_mode=1',
                                     '-d', 'sendmail_path=' + recorder, '-d', 'session.save_path=' + self.sessions,
                                     '-S', '127.0.0.1:%d' % self.port, '-t', self.site],
                                    stdout=log, stderr=log, cwd=self.site, env=env)
        if not wait_port(self.port, 20, self.php, 'php -S', [os.path.join(self.work, 'php-server.log')]):
            raise RuntimeError('php -S did not start' + process_groups.taken_note(self.port))

    def hosting_checks(self):
        """The site's files belong to the FTP account and the web server runs
        PHP as a user of its own: a sign-up says on the form that the member
        database cannot be written until the owner opens it and its folder
        (as the publish says); then sign-up, profile and administration work
        and nothing PHP made is readable over HTTP."""
        owner = os.stat(self.site)
        for path in (os.path.dirname(self.database), self.database, os.path.join(self.site, 'welcome.html')):
            os.chown(path, owner.st_uid, owner.st_gid)
        before = set(os.listdir(self.site))
        status, _, body, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', 'early'))
        self.check(self.prefix + 'a sign-up the server cannot keep says so on the form',
                   status == 200 and 'The user database cannot be written' in body and 'early' not in self.records(),
                   '%s %s' % (status, body[:500]))
        log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
        self.check(self.prefix + 'the server log names the member database\'s folder for www-data',
                   'folder %s must be writable for www-data' % os.path.dirname(self.database) in log, log[:800])
        self.mails()
        # As the publish log tells the owner: the folder of its own and the
        # member file in it open to the web server's group, the folder of
        # the pages not.
        web_servers.open_to_server_group(os.path.dirname(self.database))
        web_servers.open_to_server_group(self.database, 0o660)
        # Each part from the members it starts with.
        self.signup_checks()
        self.seed_members()
        self.edit_checks()
        self.seed_members()
        self.admin_checks()
        shown = []
        for name in sorted(set(os.listdir(self.site)) - before):
            path = os.path.join(self.site, name)
            if not os.path.isfile(path):
                continue
            status, _, body = request(self.port, name)
            with open(path, 'rb') as f:
                data = f.read().decode('utf-8', 'replace').strip()
            if status == 200 and data and data[-40:] in body:
                shown.append(name)
        for root, folders, files in os.walk(os.path.dirname(self.database)):
            for name in files + [''] + folders:
                path = os.path.relpath(os.path.join(root, name), self.site)
                status, _, body = request(self.port, path + ('/' if name in folders or not name else ''))
                if status == 200 and ('bob' in body or 'nina' in body or '$2y$' in body or 'Index of' in body):
                    shown.append(path)
        self.check(self.prefix + 'nothing the member pages keep is readable over HTTP', not shown, repr(shown))
        info = os.stat(self.database)
        owner_reads = subprocess.run(['setpriv', '--reuid=%d' % owner.st_uid, '--regid=%d' % owner.st_gid,
                                      '--clear-groups', 'cat', self.database],
                                     capture_output=True, text=True)
        self.check(self.prefix + 'after the sign-ups the member file is still the owner\'s, mode 660 with the web '
                   'server\'s group, which he reads, and the folder of the pages stays closed to the web server',
                   info.st_uid == owner.st_uid and info.st_mode & 0o777 == 0o660
                   and info.st_gid == pwd.getpwnam(web_servers.SERVER_USER).pw_gid and owner_reads.returncode == 0
                   and 'bob|' in owner_reads.stdout and os.stat(self.site).st_mode & 0o022 == 0
                   and os.stat(self.site).st_uid == owner.st_uid,
                   '%r %r %o' % (info, owner_reads.stderr, os.stat(self.site).st_mode))

    def mails(self):
        found = []
        # A mail is whole once it has its name (the recorder writes it aside first).
        names = sorted(name for name in os.listdir(self.outbox) if name.endswith('.eml'))
        for name in names:
            with open(os.path.join(self.outbox, name), encoding='utf-8', errors='replace') as f:
                found.append(f.read())
        for name in names:
            os.remove(os.path.join(self.outbox, name))
        return found

    def records(self):
        if self.socket:
            rows = sql(self.socket, 'SELECT username, password, email, fullname, active, IFNULL(code, \'\'), '
                       'extra1, extra2 FROM membersdb.members') or []
            return {row[0]: row for row in rows}
        lines = [line for line in member_lines(self.database) if line and not line.startswith('<?php')]
        return {line.split('|')[0]: line.split('|') for line in lines}

    def page(self, name):
        return self.prefix + name

    def open_form(self, name, session=''):
        status, headers, body = request(self.port, self.page(name),
                                        cookie=(self.cookie_name + '=' + session) if session else '')
        session = set_cookies(headers).get(self.cookie_name, (session, ''))[0]
        token = re.search(r'name="csrf_token" value="([0-9a-f]{64})"', body)
        return status, body, session, token.group(1) if token else ''

    def post(self, name, fields, session='', token=True):
        if ('form_name', 'signupform') in fields:
            # An address signs up 10 times an hour at most: the request time
            # moves on by an hour now and then.
            self.signups += 1
            if self.signups % 8 == 0:
                self.pass_window(3601)
        status, body, session, found = self.open_form(name, session)
        data = list(fields)
        if token:
            data.append(('csrf_token', found))
        status, headers, body = request(self.port, self.page(name), data, cookie=self.cookie_name + '=' + session)
        session = set_cookies(headers).get(self.cookie_name, (session, ''))[0]
        return status, headers, body, session

    def signup_fields(self, name, user, **extra):
        fields = [('form_name', 'signupform'), ('fullname', extra.get('fullname', "Nina O'Hara")), ('username', user),
                  ('password', extra.get('password', 'pass_1')), ('confirmpassword', extra.get('confirm', 'pass_1')),
                  ('email', extra.get('email', user + '@example.com')),
                  ('Phone_Number', extra.get('phone', '555 1234')), ('Size', extra.get('size', 'M'))]
        return fields

    # ---- Sign-up --------------------------------------------------------------

    def signup_checks(self):
        p = self.prefix
        status, body, _, token = self.open_form('signup_auto.php')
        self.check(p + 'the sign-up form shows its fields, the custom ones and the token',
                   status == 200 and 'name="Phone_Number"' in body and token != '' and
                   # A converted form makes every custom field a text box.
                   ('<option value="L">' in body or self.prefix == 'c_'),
                   '%s %s' % (status, body[:800]))
        status, headers, _, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', 'nina'))
        records = self.records()
        mails = self.mails()
        self.check(p + 'an automatic sign-up stores an active member and goes on',
                   status == 302 and (header(headers, 'Location') or '').endswith('welcome.html') and
                   records.get('nina', [''] * 8)[4] == '1' and records['nina'][6:8] == ['555 1234', 'M'] and
                   records['nina'][1].startswith('$2y$'), '%s %r %r' % (status, headers, records.get('nina')))
        self.check(p + 'the member and the owner get one mail each, without password or X-Mailer',
                   len(mails) == 2 and all('Username: nina' in m and 'pass_1' not in m and 'X-Mailer' not in m
                                           for m in mails) and any('owner@example.com' in m for m in mails),
                   repr(mails)[:1500])
        status, _, body, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', 'nina'))
        self.check(p + 'a taken user name is refused', status == 200 and 'Username already used' in body, body[:400])
        cases = [
            ({'confirm': 'other'}, 'Password and Confirm Password are not the same!'),
            ({'email': 'nobody'}, 'Email is not a valid email address'),
            ({'email': 'a@b.c,d@e.f'}, 'Email is not a valid email address'),
            ({'email': 'a@b.c\r\nBcc: x@y.z'}, 'Email is not a valid email address'),
            ({'fullname': 'Bob<b>'}, 'Fullname is not valid'),
            ({'phone': ''}, 'Field cannot be empty (Phone Number)'),
            ({'password': 'pass_1\0zz', 'confirm': 'pass_1\0zz'}, 'Password is not valid'),
            ({'password': 'p' * 73, 'confirm': 'p' * 73}, 'Password is not valid'),
        ]
        for extra, message in cases:
            status, _, body, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', 'pat', **extra))
            self.check(p + 'a bad sign-up shows "%s"' % message, status == 200 and message in body and
                       'pat' not in self.records(), body[:400])
        # A value longer than its column is refused with a message, in
        # either store.
        status, _, body, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', 'pat', phone='5' * 256))
        self.check(p + 'a custom field of 256 characters is refused with a message', status == 200 and
                   'The entry is too long (Phone Number).' in body and 'pat' not in self.records(),
                   '%s %s' % (status, body[:400]))
        status, _, body, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', 'pia', phone='5' * 255))
        self.check(p + 'one of 255 characters is kept', status == 302 and self.records().get('pia', [''] * 8)[6] == '5' * 255,
                   '%s %s' % (status, body[:400]))
        self.mails()
        # Beside a recovery form the sign-up still says why it refused.
        for extra, message in cases[:2]:
            status, _, body, _ = self.post('signup_recover.php', self.signup_fields('signup_recover.php', 'quin', **extra))
            self.check(p + 'beside a recovery form a bad sign-up shows "%s"' % message, status == 200 and message in body
                       and 'name="forgotpasswordform"' in body and 'quin' not in self.records(), body[-1500:])
        status, _, body, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', 'pat'), token=False)
        self.check(p + 'a sign-up without the token changes nothing', status == 403 and 'pat' not in self.records(),
                   str(status))
        status, _, body, _ = self.post('signup_auto.php',
                                       self.signup_fields('signup_auto.php', 'pipe', fullname='A|B', phone='x|y\r\nz'))
        record = self.records().get('pipe')
        self.check(p + 'a "|" or a line break never reaches the member file',
                   record is not None and len(record) == 8 and record[3] == 'AB' and record[6] == 'xyz', repr(record))
        self.mails()
        if not self.socket:
            self.hostile_field_checks()

        status, _, _, _ = self.post('signup_owner.php', self.signup_fields('signup_owner.php', 'olga'))
        self.check(p + 'a sign-up the owner activates waits inactive',
                   status == 302 and self.records().get('olga', [''] * 6)[4:6] == ['0', 'NA'], repr(self.records().get('olga')))
        self.mails()

        status, _, _, _ = self.post('signup_mail.php', self.signup_fields('signup_mail.php', 'mia'))
        record = self.records().get('mia', [''] * 6)
        mails = self.mails()
        link = re.search(r'(http://\S+\?user=mia&code=[0-9a-f]{32})', mails[0] if mails else '')
        if os.environ.get('BRISEL_WEB_SERVER', 'php').startswith('apache'):
            # Apache gives the port the request names as its own, so the
            # port the site answers on is not known: the mail gives no
            # link but says whom to ask; the link it would give is the
            # page's with the code.
            text = ' '.join((mails[0] if mails else '').split())
            self.check(p + 'a mailed sign-up waits with a code and, the site\'s port not known, mails no link but '
                       'says whom to ask', status == 302 and record[4] == '0'
                       and re.match(r'^[0-9a-f]{32}$', record[5]) is not None and link is None
                       and "but the site's server cannot tell the site's address: please ask the site's owner" in text,
                       '%r %r' % (record, mails))
            link = re.match(r'(.*)', 'http://127.0.0.1/%s?user=mia&code=%s' % (self.page('signup_mail.php'), record[5]))
        else:
            self.check(p + 'a mailed sign-up waits with a code and mails the link',
                       status == 302 and record[4] == '0' and re.match(r'^[0-9a-f]{32}$', record[5]) is not None and
                       link is not None and record[5] in link.group(1), '%r %r' % (record, mails))
        for code in ('NA', '0' * 32, (record[5] or 'x').upper()):
            status, _, body = request(self.port, self.page('signup_mail.php') + '?user=mia&code=' + code)
            self.check(p + 'a wrong activation code (%s) finds nobody' % code[:4],
                       status == 404 and 'User not found!' in body and self.records()['mia'][4] == '0', body[:200])
        if link:
            target = urllib.parse.urlsplit(link.group(1))
            status, headers, body = request(self.port, target.path.lstrip('/') + '?' + target.query)
            self.check(p + 'the mailed link activates the member',
                       status == 200 and 'succesfully activated' in body and self.records()['mia'][4:6] == ['1', 'NA'],
                       '%s %s %r' % (status, body[:300], self.records()['mia']))
            status, _, body = request(self.port, target.path.lstrip('/') + '?' + target.query)
            self.check(p + 'the link is used up', status == 404, str(status))

    def hostile_field_checks(self):
        """What a visitor types into a field never reaches PHP's parser: the
        member file and the failed logins' counters stay files PHP reads
        without error, answer "not found" with nothing shown, and the site
        goes on working. No lock file lies beside the member file for the
        web to serve."""
        p = self.prefix
        database = self.database
        for number, text in enumerate(('<?php }', '<?php echo "OPENED"; ?>', '?><?= 1 ?> <script>x</script>')):
            user = 'hostile%d' % number
            status, _, body, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', user, phone=text))
            stored = self.records().get(user, [''] * 8)
            linted = subprocess.run(['php', '-l', database], capture_output=True, text=True)
            shown = request(self.port, os.path.relpath(database, self.site))
            self.check(p + 'a sign-up field %r is kept as typed and the member file still passes php -l' % text,
                       status == 302 and stored[6] == text and linted.returncode == 0,
                       '%s %r %s %s' % (status, stored, linted.stdout + linted.stderr, body[:300]))
            self.check(p + 'after a sign-up field %r the member file answers "not found" and shows nothing' % text,
                       shown[0] == 404 and shown[2] == '', '%s %s' % (shown[0], shown[2][:300]))
        self.mails()
        status, session = self.log_in('hostile0', 'pass_1')
        _, _, session, token = self.open_form('login.php')
        wrong = request(self.port, self.page('login.php'), [('form_name', 'loginform'), ('csrf_token', token),
                                                            ('username', 'hostile1'), ('password', 'wrong')],
                        cookie='PHPSESSID=' + session)
        counters = glob.glob(os.path.join(os.path.dirname(database), '.usersdb.php.logins', '*.php')) + glob.glob(
            os.path.join(os.path.dirname(database), '.usersdb.php.logins', '*', '*.php'))
        linted = [subprocess.run(['php', '-l', path], capture_output=True, text=True).returncode for path in counters]
        shown = [request(self.port, os.path.relpath(path, self.site))[:3:2] for path in counters]
        self.check(p + 'the member with the hostile field logs in, a wrong password is counted, and the counters '
                   'pass php -l and answer "not found"', status == 302 and wrong[0] == 302 and counters
                   and linted == [0] * len(counters) and all(a == (404, '') for a in shown),
                   '%s %s %r %r %r' % (status, wrong[0], counters, linted, shown))
        status, _, body, _ = self.post('signup_auto.php', self.signup_fields('signup_auto.php', 'after'))
        lock = request(self.port, os.path.relpath(database, self.site) + '.lock')
        self.check(p + 'the site takes further sign-ups, and no lock file beside the member file is served',
                   status == 302 and 'after' in self.records() and lock[0] in (403, 404)
                   and not os.path.exists(database + '.lock'), '%s %s %s' % (status, lock[0], body[:300]))

    # ---- Edit profile ------------------------------------------------------

    def log_in(self, user, password):
        _, _, session, token = self.open_form('login.php')
        status, headers, _ = request(self.port, self.page('login.php'),
                                     [('form_name', 'loginform'), ('csrf_token', token), ('username', user),
                                      ('password', password)], cookie='PHPSESSID=' + session)
        return status, set_cookies(headers).get('PHPSESSID', (session, ''))[0]

    def edit_checks(self):
        p = self.prefix
        status, headers, body = request(self.port, self.page('edit.php'))
        self.check(p + 'the edit profile refuses a stranger', status == 403 and 'Access denied' in body,
                   '%s %s' % (status, body[:300]))
        status, session = self.log_in('bob', 'secret')
        self.check(p + 'bob logs in', status == 302, str(status))
        status, body, session, token = self.open_form('edit.php', session)
        self.check(p + 'the edit profile shows bob\'s values, escaped',
                   status == 200 and ('value="Bob O&#039;Neil"' in body or 'Bob O\\u0027Neil' in body) and
                   ('bob@example.com' in body), body[:1500])
        fields = [('form_name', 'editprofileform'), ('fullname', 'Robert'), ('username', 'rob'),
                  ('password', 'newpass'), ('confirmpassword', 'newpass'), ('email', 'rob@example.com'),
                  ('Phone_Number', '777'), ('Size', 'L')]
        status, headers, body = request(self.port, self.page('edit.php'), [('csrf_token', 'x' * 64)] + fields,
                                        cookie='PHPSESSID=' + session)
        self.check(p + 'an edit without the token changes nothing', status == 403 and 'bob' in self.records(),
                   str(status))
        taken = [f if f[0] != 'username' else ('username', 'carl') for f in fields]
        status, headers, body = request(self.port, self.page('edit.php'), [('csrf_token', token)] + taken,
                                        cookie='PHPSESSID=' + session)
        self.check(p + 'renaming onto another member is refused',
                   status == 200 and 'Username already used' in body and 'bob' in self.records(), body[:300])
        status, headers, body = request(self.port, self.page('edit.php'), [('csrf_token', token)] + fields,
                                        cookie='PHPSESSID=' + session)
        new = set_cookies(headers).get('PHPSESSID', (session, ''))[0]
        record = self.records().get('rob')
        self.check(p + 'bob becomes rob with a new password, e-mail and extras, in a new session',
                   status == 302 and 'bob' not in self.records() and record is not None and
                   record[2:7] == ['rob@example.com', 'Robert', '1', 'NA', '777'] and record[7] == 'L' and
                   new != session, '%s %r %r' % (status, headers, record))
        status, _ = self.log_in('rob', 'newpass')
        self.check(p + 'rob logs in with the new password', status == 302, str(status))
        status, body, _, _ = self.open_form('edit.php', new)
        self.check(p + 'the edit profile now shows rob', status == 200 and 'rob@example.com' in body, body[:600])
        status, session = self.log_in('dora', 'dorapass')
        # dora's record goes inactive behind her back: she counts as logged out.
        if self.socket:
            sql(self.socket, "UPDATE membersdb.members SET active = 0 WHERE username = 'dora'")
        else:
            path = self.database
            text = open(path, newline='').read().replace('|dora@example.com|Dora|1|', '|dora@example.com|Dora|0|')
            open(path, 'w', newline='').write(text)
        status, _, _ = request(self.port, self.page('edit.php'), cookie='PHPSESSID=' + session)
        self.check(p + 'an inactive member counts as not logged in', status == 403, str(status))

    # ---- Administration ------------------------------------------------------

    def admin_checks(self):
        p = self.prefix
        # The administration page keeps a session of its own.
        self.cookie_name = 'BRISELADMIN'
        status, _, body = request(self.port, self.page('admin.php'))
        self.check(p + 'the page holds the frame of the administration page',
                   status == 200 and 'src="./loginadmin.php"' in body, body[:800])
        status, body, session, token = self.open_form('loginadmin.php')
        self.check(p + 'the administration page asks for the password',
                   status == 200 and 'name="admin_password"' in body and 'bob@example.com' not in body, body[:500])
        status, _, body, session = self.post('loginadmin.php', [('action', 'login'), ('admin_password', 'wrong')],
                                             session)
        self.check(p + 'a wrong admin password is refused', status == 200 and 'not right' in body, body[:300])
        old = session
        status, headers, _, session = self.post('loginadmin.php', [('action', 'login'), ('admin_password', 'lemonade')],
                                                session)
        self.check(p + 'the owner signs in with a new session id', status == 302 and session != old,
                   '%s %r' % (status, headers))
        status, body, session, token = self.open_form('loginadmin.php', session)
        self.check(p + 'the list shows the members, escaped',
                   status == 200 and 'bob@example.com' in body and 'Bob O&#039;Neil' in body, body[:1500])

        def act(fields, use_token=True):
            _, _, _, current = self.open_form('loginadmin.php', session)
            data = list(fields) + ([('csrf_token', current)] if use_token else [])
            return request(self.port, self.page('loginadmin.php'), data, cookie='BRISELADMIN=' + session)

        member = [('username', 'zed'), ('password', 'zedpass'), ('fullname', 'Zed <b>'), ('email', 'zed@example.com'),
                  ('active', '1'), ('extra1', '123'), ('extra2', 'S')]
        status, _, _ = act([('action', 'create')] + member, use_token=False)
        self.check(p + 'an action without the token changes nothing', status == 403 and 'zed' not in self.records(),
                   str(status))
        status, _, body = act([('action', 'create')] + member)
        record = self.records().get('zed')
        self.check(p + 'the owner creates a member', status == 302 and record is not None and
                   record[3:8] == ['Zed <b>', '1', 'NA', '123', 'S'], '%s %r %s' % (status, record, body[:300]))
        status, _, body = act([('action', 'create')] + member)
        self.check(p + 'creating a taken name is refused', 'User already exists!' in body, body[:300])
        for name in (' zed', 'zed ', '\tzed'):
            status, _, body = act([('action', 'create'), ('username', name), ('password', 'x'), ('active', '1')])
            self.check(p + 'a name with a blank at an end (%r) is refused' % name, status == 200 and
                       'may not begin or end with a blank' in body and name not in self.records(), body[:300])
        status, _, body = act([('action', 'create'), ('username', 'long'), ('password', 'x'), ('active', '1'),
                               ('extra1', '9' * 256)])
        self.check(p + 'a field of 256 characters is refused with a message', status == 200 and
                   'Field 1 may hold at most 255 characters.' in body and 'long' not in self.records(), body[:300])
        status, _, body = act([('action', 'create'), ('username', 'nopass'), ('password', ''), ('active', '1')])
        self.check(p + 'creating without a password is refused', 'nopass' not in self.records() and
                   'password may not be empty' in body, body[:300])
        status, _, body = request(self.port, self.page('loginadmin.php') + '?action=edit&id=zed',
                                  cookie='BRISELADMIN=' + session)
        self.check(p + 'the member form shows zed escaped, his option selected',
                   'value="Zed &lt;b&gt;"' in body and '<option value="S" selected>' in body, body[:2000])
        status, _, body = act([('action', 'update'), ('id', 'zed'), ('username', 'bob'), ('password', ''),
                               ('fullname', 'Z'), ('email', 'z@example.com'), ('active', '0')])
        self.check(p + 'renaming onto another member is refused', 'User already exists!' in body and
                   self.records()['zed'][3] == 'Zed <b>', body[:300])
        status, _, body = act([('action', 'update'), ('id', 'zed'), ('username', 'zed'), ('password', ''),
                               ('fullname', 'Zed'), ('email', 'z@example.com'), ('active', '0'), ('extra1', '9'),
                               ('extra2', 'L')])
        record = self.records()['zed']
        self.check(p + 'the owner edits a member, keeping the password',
                   status == 302 and record[2:8] == ['z@example.com', 'Zed', '0', 'NA', '9', 'L'], repr(record))
        status, _, body = act([('action', 'delete'), ('id', 'zed')])
        self.check(p + 'the owner deletes a member', status == 302 and 'zed' not in self.records(), str(status))
        if self.socket:
            self.admin_paging_checks(p, session)
        # The sign-in lapses on the server: the session's time is moved back.
        for name in glob.glob(os.path.join(self.sessions, 'sess_*')):
            text = open(name).read()
            if 'admin_until' in text:
                open(name, 'w').write(re.sub(r'(admin_until\w*)\|i:\d+;', r'\1|i:1;', text))
        status, _, body = request(self.port, self.page('loginadmin.php'), cookie='BRISELADMIN=' + session)
        self.check(p + 'a lapsed sign-in shows the password form again',
                   'name="admin_password"' in body and 'bob@example.com' not in body, body[:400])
        # Guessing the password: after five wrong ones even the right one is
        # refused, saying why.
        session = ''
        wrong = []
        for i in range(5):
            status, _, body, session = self.post('loginadmin.php', [('action', 'login'), ('admin_password', 'no%d' % i)],
                                                 session)
            wrong.append(status == 200 and 'not right' in body)
        status, headers, body, session = self.post('loginadmin.php', [('action', 'login'), ('admin_password', 'lemonade')],
                                                   session)
        self.check(p + 'five wrong admin passwords lock the sign-in', all(wrong) and status == 429 and
                   'Too many failed logins' in body and header(headers, 'Location') is None, '%r %s %s' % (wrong, status, body[:300]))

    # ---- Scanners ------------------------------------------------------------

    def scan_checks(self, tool, full):
        """sqlmap over the sign-up form's fields, or wapiti's sql, xss, exec,
        file, crlf and csrf modules against the sign-up page, each within its
        time; a scanner that is missing or overruns fails the check."""
        page = self.page('signup_auto.php')
        url = 'http://127.0.0.1:%d/%s' % (self.port, page)
        shots = os.environ.get('MEMBERSHIP_SHOTS', self.work)
        env = dict(os.environ, HOME=self.work)
        if tool == 'sqlmap':
            seconds = int(os.environ.get('MEMBERSHIP_SQLMAP_SECONDS', '3000' if full else '50'))
            if not shutil.which('sqlmap'):
                report(False, 'sqlmap runs', 'sqlmap is not installed (scripts/setup.sh installs it)')
                return
            fields = ['username', 'email', 'fullname', 'password', 'Phone_Number']
            data = ('form_name=signupform&fullname=Sam&username=sam&password=pass_1&confirmpassword=pass_1'
                    '&email=sam%40example.com&Phone_Number=1&Size=M&csrf_token=x')
            args = ['sqlmap', '-u', url, '--data', data, '-p', ','.join(fields), '--csrf-token=csrf_token',
                    '--csrf-url=' + url, '--level=3' if full else '--level=1', '--risk=2' if full else '--risk=1',
                    '--batch', '--flush-session', '--technique=BEUST' if full else '--technique=BEU', '--time-sec=1',
                    '--output-dir=' + os.path.join(self.work, 'sqlmap'), '--disable-coloring']
            try:
                result = subprocess.run(args, capture_output=True, text=True, timeout=seconds, env=env)
                output = result.stdout + result.stderr
                with open(os.path.join(shots, 'signup-sqlmap-full.log' if full else 'signup-sqlmap.log'), 'w') as log:
                    log.write(' '.join(args) + '\n' + output)
                tested = re.findall(r"parameter '(\w+)' does not seem to be injectable", output)
                self.check('sqlmap finds no injection in the sign-up form\'s fields',
                           'identified the following injection point' not in output and
                           'appears to be injectable' not in output and
                           'all tested parameters do not appear to be injectable' in output and
                           sorted(set(tested)) == sorted(fields), output[-2500:])
            except subprocess.TimeoutExpired:
                report(False, 'sqlmap runs', 'sqlmap took longer than %d seconds' % seconds)
            return
        if not shutil.which('wapiti'):
            report(False, 'wapiti runs', 'wapiti is not installed (scripts/setup.sh installs it)')
            return
        report_file = os.path.join(self.work, 'wapiti.json')
        _, _, session, _ = self.open_form('signup_auto.php')
        cookie_file = os.path.join(self.work, 'wapiti-cookies.json')
        with open(cookie_file, 'w') as f:
            json.dump({'127.0.0.1': {'/': {'PHPSESSID': {'value': session, 'expires': None, 'secure': False,
                                                         'port': None, 'version': 0}}}}, f)
        args = ['wapiti', '-u', url, '--scope', 'page', '-m', 'sql,xss,exec,file,crlf,csrf', '--flush-session',
                '--store-session', os.path.join(self.work, 'wapiti-session'), '-c', cookie_file,
                '-H', 'Cookie: PHPSESSID=' + session, '-f', 'json', '-o', report_file, '--max-attack-time', '40']
        try:
            result = subprocess.run(args, capture_output=True, text=True, timeout=55, env=env)
            output = result.stdout + result.stderr
            with open(os.path.join(shots, 'signup-wapiti.log'), 'w') as log:
                log.write(' '.join(args) + '\n' + output)
            found = {}
            if os.path.exists(report_file):
                with open(report_file) as f:
                    data = json.load(f)
                found = {name: items for name, items in data.get('vulnerabilities', {}).items() if items}
                found.update({name: items for name, items in data.get('anomalies', {}).items() if items})
            self.check('wapiti finds no injection, XSS, exec, file, CRLF or CSRF fault and no server error',
                       result.returncode == 0 and os.path.exists(report_file) and not found,
                       json.dumps(found)[:1500] + output[-800:])
        except subprocess.TimeoutExpired:
            report(False, 'wapiti runs', 'wapiti took longer than 55 seconds')

    # ---- Captcha --------------------------------------------------------------

    def captcha_checks(self):
        # The owner's image script: a new code in the session at every view.
        with open(os.path.join(self.site, 'captchaform_captcha.php'), 'w') as f:
            f.write("<?php\nif (session_id() == '')\n{\n   session_start();\n}\n"
                    "$_SESSION['random_txt'] = md5(isset($_GET['code']) ? $_GET['code'] : 'K7Q2');\n"
                    "header('Content-Type: image/gif');\n"
                    "echo base64_decode('R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7');\n")
        status, body, session, _ = self.open_form('signup_captcha.php')
        self.check('the form shows the captcha image and its box',
                   status == 200 and re.search(r'<img src="captchaform_captcha\.php\?[0-9a-f]{16}"', body) is not None
                   and 'name="captcha"' in body,
                   body[:1500])

        def attempt(user, code, view_image=True):
            if view_image:
                request(self.port, 'captchaform_captcha.php', cookie=self.cookie_name + '=' + session)
            fields = self.signup_fields('signup_captcha.php', user) + [('captcha', code)]
            return self.post('signup_captcha.php', fields, session)

        status, _, body, _ = attempt('cora', 'WRONG')
        self.check('a wrong code is refused and nobody is stored',
                   status == 200 and 'The entered code was wrong.' in body and 'cora' not in self.records(),
                   '%s %s' % (status, body[:600]))
        status, _, body, _ = attempt('cora', '')
        self.check('a missing code is refused', status == 200 and 'The entered code was wrong.' in body and
                   'cora' not in self.records(), '%s %s' % (status, body[:600]))
        # Two digests that PHP's loose comparison takes as equal numbers.
        request(self.port, 'captchaform_captcha.php?code=240610708', cookie=self.cookie_name + '=' + session)
        status, _, body, _ = attempt('cora', 'QNKCDZO', view_image=False)
        self.check('a code whose digest only looks numerically equal is refused',
                   status == 200 and 'The entered code was wrong.' in body and 'cora' not in self.records(),
                   '%s %s' % (status, body[:600]))
        status, headers, body, _ = attempt('cora', 'K7Q2')
        self.check('the right code signs up', status == 302 and 'cora' in self.records(),
                   '%s %r %s' % (status, headers, body[:600]))
        status, _, body, _ = attempt('cori', 'K7Q2', view_image=False)
        self.check('the same code again is refused: it was used up',
                   status == 200 and 'The entered code was wrong.' in body and 'cori' not in self.records(),
                   '%s %s' % (status, body[:600]))
        self.mails()

    def admin_paging_checks(self, p, session):
        """On MySQL the list goes page by page in the order of the user
        names, whatever order the table keeps its rows in: in a MyISAM
        table members who join fill the rows of those who left, at its
        start, and no page shows a member twice or leaves one out."""
        def run(statement):
            return sql(self.socket, 'USE membersdb; ' + statement)

        def rows(names):
            return ', '.join("('%s', 'x', '%s@example.com', 'M', 1, 'NA', '', '')" % (name, name) for name in names)
        run('ALTER TABLE members ENGINE=MyISAM')
        run('INSERT INTO members VALUES ' + rows('m%03d' % i for i in range(250)))
        run('DELETE FROM members WHERE username < \'m020\' AND username LIKE \'m%\'')
        run('INSERT INTO members VALUES ' + rows('n%03d' % i for i in range(20)))
        stored = [row[0] for row in run('SELECT * FROM members') or []]
        expected = sorted(stored)
        shown = []
        for number in (1, 2, 3):
            status, _, body = request(self.port, self.page('loginadmin.php') + '?page=%d' % number,
                                      cookie='BRISELADMIN=' + session)
            shown.append(re.findall(r'<tr><td>([^<]*)</td>', body) if status == 200 else [])
        self.check(p + 'the list on MySQL pages through the members in the order of their names',
                   len(stored) == 253 and stored != expected and shown == [expected[:100], expected[100:200], expected[200:]],
                   '%d %r %r' % (len(stored), stored[:25], [(page[:3], page[-2:], len(page)) for page in shown]))
        run('DELETE FROM members WHERE username LIKE \'m%\' OR username LIKE \'n%\'')
        run('ALTER TABLE members ENGINE=InnoDB')

    def seed_members(self):
        os.makedirs(os.path.dirname(self.database), exist_ok=True)
        with open(self.database, 'w', newline='') as f:
            f.write('<?php exit; ?>\r\n')
            f.write('bob|%s|bob@example.com|Bob O\'Neil|1|NA\r\n' % self.hash('secret'))
            f.write('carl|%s|carl@example.com|Carl|1|NA\r\n' % self.hash('carlpass'))
            f.write('dora|%s|dora@example.com|Dora|1|NA|d1|S\r\n' % self.hash('dorapass'))

    def run(self):
        self.seed_members()
        with open(os.path.join(self.site, 'welcome.html'), 'w') as f:
            f.write('<!doctype html><title>Welcome</title><p>WELCOME</p>')
        if self.mysql_port:
            self.mysql, self.socket = start_mariadb(self.mysql_port, self.work)
            sql(self.socket, "CREATE DATABASE membersdb; USE membersdb; CREATE TABLE members (username VARCHAR(50) "
                "NOT NULL PRIMARY KEY, password VARCHAR(255) NOT NULL, email VARCHAR(255) NOT NULL DEFAULT '', "
                "fullname VARCHAR(100) NOT NULL DEFAULT '', active TINYINT NOT NULL DEFAULT 0, code VARCHAR(32) NULL "
                "DEFAULT 'NA', extra1 VARCHAR(255) NOT NULL DEFAULT '', extra2 VARCHAR(255) NOT NULL DEFAULT '') "
                "CHARACTER SET utf8mb4 COLLATE utf8mb4_bin; INSERT INTO members VALUES "
                "('bob', '%s', 'bob@example.com', 'Bob O\\'Neil', 1, 'NA', '', ''), "
                "('carl', '%s', 'carl@example.com', 'Carl', 1, 'NA', '', ''), "
                "('dora', '%s', 'dora@example.com', 'Dora', 1, 'NA', 'd1', 'S');"
                % (self.hash('secret'), self.hash('carlpass'), self.hash('dorapass')))
        self.start_php()
        ended = False
        try:
            if self.part.startswith('scan-'):
                self.scan_checks(self.part.split('-')[1], self.part.endswith('-full'))
            else:
                {'signup': self.signup_checks, 'edit': self.edit_checks, 'admin': self.admin_checks,
                 'captcha': self.captcha_checks, 'hosting': self.hosting_checks}[self.part]()
            log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
            self.check(self.prefix + 'no PHP error in the server log',
                       'PHP Warning' not in log and 'PHP Fatal' not in log and 'PHP Parse' not in log, log[:800])
        finally:
            ended = self.stop_php()
            if self.socket:
                ended = process_groups.end(self.mysql, 20) and ended
        report(ended, 'the server and its workers are ended with their process group')


def main():
    site, prefix, part = sys.argv[1], sys.argv[2], sys.argv[3]
    mysql_port = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    work = tempfile.mkdtemp(prefix='signup-site-')
    try:
        SignupRun(site, '' if prefix == '-' else prefix, part, work, mysql_port).run()
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
