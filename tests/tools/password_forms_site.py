#!/usr/bin/python3
"""Serves a published site of the password forms as a web server would and
changes and recovers passwords as members, strangers and attackers do, all
on loopback.

    password_forms_site.py SITE_FOLDER CONFIG_JSON

CONFIG_JSON:
  {"mysql_port": N, "module": "/path/membership.php", "prefix": "",
   "checks": ["change", "recovery", "concurrency", "scan", "scanfull"],
   "stores": ["file", "mysql"]}

The site holds, each name after the prefix: login.php (the login form, on
to change.php), change.php (the change form, back to itself), recover.php
(the recovery form, on to sent.php, refusals to sorry.php), and the same
three on the MySQL table as mlogin.php, mchange.php and mrecover.php. The
flat file member-data/usersdb.php and the table "members" of "membersdb" are written
here (bob active, ann with an old digest, carl not active, dave). Mails go
to a recording sendmail. Every PHP notice is a failure.
With BRISEL_WEB_SERVER naming a server of web_servers.py other than "php",
that server serves the site as in membership_site.py: PHP runs as the
server's user, the site's files belong to the FTP account, the owner opens
usersdb.php and its folder member-data to the server, and no server log may hold a PHP
warning. The module must then lie inside the site, where a pool restricted
to the site reaches it.
Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at the end.
"""
import concurrent.futures
import email
import email.policy
import fcntl
import glob
import hashlib
import http.client
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_site import HELPERS, MEMBER_FOLDER, Run, header, member_lines, placed, report, request, run_in_work_folder, set_cookies  # noqa: E402
from processor_site import free_port, sql, start_mariadb, wait_port  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402


class PasswordRun(Run):
    def start_php(self):
        self.outbox = os.path.join(self.work, 'outbox')
        os.makedirs(self.outbox, exist_ok=True)
        # A hosting server's user writes the mails too.
        os.chmod(self.outbox, 0o777)
        recorder = os.path.join(self.work, 'sendmail.sh')
        with open(recorder, 'w') as f:
            f.write('#!/bin/sh\nf="%s/mail-$(date +%%s%%N)-$$"\n{ echo "ARGS: $*"; cat; } > "$f.part" && mv "$f.part" "$f.eml"\n' % self.outbox)
        os.chmod(recorder, 0o755)
        Run.start_php(self, {'sendmail_path': recorder})

    # ---- Mails -----------------------------------------------------------------

    def mails(self):
        found = []
        for name in sorted(glob.glob(os.path.join(self.outbox, '*.eml'))):
            with open(name, 'rb') as f:
                raw = f.read()
            text = raw.split(b'\n', 1)[1] if raw.startswith(b'ARGS:') else raw
            found.append(email.message_from_bytes(text, policy=email.policy.default))
        return found

    def wait_mails(self, count):
        """The mails once count have come: a recovery sends its mail after
        its answer. Waits at most 30 seconds for them."""
        end = time.time() + 30
        found = self.mails()
        while len(found) < count and time.time() < end:
            time.sleep(0.05)
            found = self.mails()
        return found

    def clear_mails(self):
        for name in glob.glob(os.path.join(self.outbox, '*.eml')):
            os.remove(name)

    # ---- Stores --------------------------------------------------------------

    def store_file(self):
        """The member file usersdb.php, where the pages keep it."""
        return placed(os.path.join(self.site, 'usersdb.php'))

    def seed_file(self, path):
        path = placed(path)
        self.member_folder(os.path.dirname(path))
        with open(path, 'w', newline='') as f:
            f.write('<?php http_response_code(404); __halt_compiler();\r\n')
            f.write('bob|%s|bob@example.com|Bob O\'Neil|1|NA\r\n' % self.hash('secret'))
            f.write('ann|%s|ann@example.com|Ann|1|NA\r\n' % hashlib.md5(b'annpass').hexdigest())
            f.write('carl|%s|carl@example.com|Carl|0|0123456789abcdef0123456789abcdef\r\n' % self.hash('carlpass'))
            f.write('dave|%s|dave@example.com|Dave|1|NA\r\n' % self.hash('davepass'))
        self.owners_file(path)

    def seed_table(self):
        sql(self.socket, "CREATE DATABASE IF NOT EXISTS membersdb; USE membersdb; DROP TABLE IF EXISTS members; "
            "CREATE TABLE members (username VARCHAR(50) NOT NULL PRIMARY KEY, password VARCHAR(255) NOT NULL, "
            "email VARCHAR(255) NOT NULL DEFAULT '', fullname VARCHAR(100) NOT NULL DEFAULT '', "
            "active TINYINT NOT NULL DEFAULT 0, code VARCHAR(32) NULL DEFAULT 'NA') CHARACTER SET utf8mb4; "
            "INSERT INTO members VALUES ('bob', '%s', 'bob@example.com', 'Bob O\\'Neil', 1, 'NA'), "
            "('ann', '%s', 'ann@example.com', 'Ann', 1, 'NA'), "
            "('carl', '%s', 'carl@example.com', 'Carl', 0, '0123456789abcdef0123456789abcdef'), "
            "('dave', '%s', 'dave@example.com', 'Dave', 1, 'NA');"
            % (self.hash('secret'), hashlib.md5(b'annpass').hexdigest(), self.hash('carlpass'), self.hash('davepass')))

    def store_bytes(self, mysql):
        if mysql:
            return repr(sql(self.socket, 'SELECT * FROM membersdb.members ORDER BY username'))
        # The records: a change writes the file's seal too.
        return '\r\n'.join(member_lines(self.store_file()))

    def record(self, mysql, name):
        if mysql:
            rows = sql(self.socket, "SELECT username, password, email, fullname, active, code FROM membersdb.members "
                       "WHERE username = '%s'" % name)
            return rows[0] if rows else None
        for line in member_lines(self.store_file()):
            fields = line.split('|')
            if fields[0] == name and len(fields) >= 6:
                return fields
        return None

    def verifies(self, password, stored):
        result = subprocess.run(['php', '-r', 'echo password_verify($argv[1], $argv[2]) ? "yes" : "no";', password,
                                 stored], capture_output=True, text=True)
        return result.stdout == 'yes'

    # ---- A visitor -------------------------------------------------------------

    def page(self, name, mysql):
        return self.prefix + ('m' if mysql else '') + name

    def token_of(self, body):
        found = re.search(r'name="csrf_token" value="([0-9a-f]{64})"', body)
        return found.group(1) if found else ''

    def visit(self, page, session=''):
        status, headers, body = request(self.port, page, cookie=('PHPSESSID=' + session) if session else '')
        session = set_cookies(headers).get('PHPSESSID', (session, ''))[0]
        return status, headers, body, session

    def post_form(self, page, session, fields, token=True):
        """Visits page with the session, then posts fields with its token."""
        _, _, body, session = self.visit(page, session)
        if token:
            fields = fields + [('csrf_token', self.token_of(body))]
        status, headers, body = request(self.port, page, fields, cookie='PHPSESSID=' + session)
        session = set_cookies(headers).get('PHPSESSID', (session, ''))[0]
        return status, header(headers, 'Location') or '', body, session

    def log_in(self, mysql, username, password):
        status, location, _, session = self.post_form(
            self.page('login.php', mysql), '', [('form_name', 'loginform'), ('username', username),
                                                ('password', password)])
        return status == 302 and location.endswith(self.prefix + 'welcome.php'), session

    def change(self, mysql, session, old, new, confirm=None, token=True, raw_fields=None):
        fields = raw_fields or [('form_name', 'changepassword'), ('password', old), ('newpassword', new),
                                ('confirmpassword', new if confirm is None else confirm)]
        return self.post_form(self.page('change.php', mysql), session, fields, token)

    # ---- The change form -----------------------------------------------------------

    def change_checks(self, mysql):
        tag = ('mysql ' if mysql else 'file ') + self.prefix
        page = self.page('change.php', mysql)
        status, _, body, _ = self.visit(page)
        self.check(tag + 'the change form shows its three fields and the token', status == 200 and
                   'name="newpassword"' in body and 'name="confirmpassword"' in body and len(self.token_of(body)) == 64
                   and '<?' not in body, body[:600])
        before = self.store_bytes(mysql)
        status, _, body, _ = self.change(mysql, '', 'secret', 'abc', token=False)
        self.check(tag + 'a change post without the token is refused', status == 403, str(status))
        status, _, body, _ = self.change(mysql, '', 'secret', 'abc')
        self.check(tag + 'nobody logged in: the Not Logged In message', status == 200 and 'NOT LOGGED IN' in body,
                   body[:800])
        ok, bob = self.log_in(mysql, 'bob', 'secret')
        self.check(tag + 'bob logs in', ok)
        cases = [('the confirmation differs', 'secret', 'newpass1', 'newpass2', 'CONFIRM ERROR'),
                 ('a space in the new password', 'secret', 'new pass', None, 'INVALID ERROR'),
                 ('51 characters', 'secret', 'a' * 51, None, 'INVALID ERROR'),
                 ('73 bytes', 'secret', 'a' * 73, None, 'INVALID ERROR'),
                 ('a NUL in the new password', 'secret', 'newpass1\0zz', None, 'INVALID ERROR'),
                 ('an empty new password', 'secret', '', None, 'INVALID ERROR'),
                 ('a wrong old password', 'wrong', 'newpass1', None, 'OLD ERROR'),
                 # bcrypt would read only what comes before the NUL.
                 ('the old password, a NUL and more', 'secret\0zzzz', 'newpass1', None, 'OLD ERROR'),
                 ("quotes and dollars", "x'$y{$z}\\", 'newpass1', None, 'OLD ERROR')]
        for name, old, new, confirm, message in cases:
            status, _, body, bob = self.change(mysql, bob, old, new, confirm)
            self.check(tag + name + ': its message, nothing written', status == 200 and message in body and
                       self.store_bytes(mysql) == before, '%s %s' % (status, body[:600]))
        status, _, body, bob = self.change(mysql, bob, '', '', raw_fields=[
            ('form_name', 'changepassword'), ('password[]', 'secret'), ('newpassword[]', 'x'),
            ('confirmpassword', 'x')])
        self.check(tag + 'arrays for passwords: a message, nothing written', status == 200 and
                   self.store_bytes(mysql) == before, '%s %s' % (status, body[:300]))
        status, location, body, after = self.change(mysql, bob, 'secret', 'New_pass!1')
        self.check(tag + 'the right old password: back to the page itself with a new session id',
                   status == 302 and location == page and after != bob, '%s %r %s' % (status, location, body[:300]))
        record = self.record(mysql, 'bob')
        self.check(tag + 'the new password is stored as a hash', record is not None and
                   record[1].startswith('$2y$') and self.verifies('New_pass!1', record[1]), repr(record))
        ok, _ = self.log_in(mysql, 'bob', 'secret')
        self.check(tag + 'the old password no longer logs in', not ok)
        ok, _ = self.log_in(mysql, 'bob', 'New_pass!1')
        self.check(tag + 'the new password logs in', ok)
        # An old digest is checked too.
        ok, ann = self.log_in(mysql, 'ann', 'annpass')
        status, location, _, _ = self.change(mysql, ann, 'annpass', 'annnew')
        record = self.record(mysql, 'ann')
        self.check(tag + 'a member with an old digest changes the password', ok and status == 302 and
                   self.verifies('annnew', record[1]), '%s %r' % (status, record))
        # A session whose member has no record any more is logged out: the
        # Not Logged In message, nothing written.
        ok, dave = self.log_in(mysql, 'dave', 'davepass')
        if mysql:
            sql(self.socket, "DELETE FROM membersdb.members WHERE username = 'dave'")
        else:
            path = self.store_file()
            with open(path, newline='') as f:
                text = f.read()
            with open(path, 'w', newline='') as f:
                f.write(''.join(line for line in text.splitlines(True) if not line.startswith('dave|')))
        before = self.store_bytes(mysql)
        status, _, body, _ = self.change(mysql, dave, 'davepass', 'davenew')
        self.check(tag + 'a logged-in name without a record: the Not Logged In message, nothing written',
                   ok and status == 200 and 'NOT LOGGED IN' in body and self.store_bytes(mysql) == before,
                   '%s %s' % (status, body[:300]))
        if not mysql:
            _, bob = self.log_in(mysql, 'bob', 'New_pass!1')
            os.rename(self.store_file(), self.store_file() + '.off')
            status, _, body, _ = self.change(mysql, bob, 'New_pass!1', 'other1')
            self.check(tag + 'no database file: "User database not found!"', status == 200 and
                       'User database not found!' in body, body[:400])
            os.rename(self.store_file() + '.off', self.store_file())

    # ---- Browsers that logged in before a change ----------------------------------------

    def browser_login(self, mysql, username, password, device=''):
        """A login of a browser that sends device (its device cookies, as a
        Cookie header's text): ('in', 'wrong', 'refused' or the status),
        its session and the device cookies the answer sets."""
        cookie = '; '.join(c for c in (device,) if c)
        page = self.page('login.php', mysql)
        _, headers, body = request(self.port, page, cookie=cookie)
        session = set_cookies(headers).get('PHPSESSID', ('', ''))[0]
        status, headers, body = request(self.port, page, [('form_name', 'loginform'), ('username', username),
                                                          ('password', password), ('csrf_token', self.token_of(body))],
                                        cookie='; '.join(c for c in (cookie, 'PHPSESSID=' + session) if c))
        cookies = set_cookies(headers)
        session = cookies.get('PHPSESSID', (session, ''))[0]
        devices = '; '.join('%s=%s' % (name, value[0]) for name, value in cookies.items() if name.startswith('member_device_'))
        location = header(headers, 'Location') or ''
        answer = ('in' if location.endswith(self.prefix + 'welcome.php') else 'wrong') if status == 302 else \
            'refused' if status == 429 else str(status)
        return answer, session, devices

    def browsers_checks(self, mysql):
        """dave logs in on two browsers and changes his password on the
        second: the first is known no more (its wrong guesses count for the
        account's unknown browsers, which they lock), the second still is."""
        tag = ('mysql ' if mysql else 'file ') + self.prefix
        first = self.browser_login(mysql, 'dave', 'davepass')
        second = self.browser_login(mysql, 'dave', 'davepass')
        fields = [('form_name', 'changepassword'), ('password', 'davepass'), ('newpassword', 'Dave_new1'),
                  ('confirmpassword', 'Dave_new1')]
        page = self.page('change.php', mysql)
        cookie = second[2] + '; PHPSESSID=' + second[1]
        _, _, body = request(self.port, page, cookie=cookie)
        status, headers, _ = request(self.port, page, fields + [('csrf_token', self.token_of(body))], cookie=cookie)
        renewed = '; '.join('%s=%s' % (name, value[0]) for name, value in set_cookies(headers).items()
                            if name.startswith('member_device_'))
        # The first browser's wrong guesses, as many as the limit.
        wrong = [self.browser_login(mysql, 'dave', 'guess%d' % i, first[2])[0] for i in range(5)]
        after = self.browser_login(mysql, 'dave', 'Dave_new1', first[2])[0]
        stranger = self.browser_login(mysql, 'dave', 'Dave_new1')[0]
        changer = self.browser_login(mysql, 'dave', 'Dave_new1', renewed)[0]
        self.check(tag + 'a password changed on one browser ends the standing of the member\'s other browser that '
                   'logged in before, and keeps the one it was changed on', first[0] == 'in' and first[2] != ''
                   and second[0] == 'in' and status == 302 and renewed != '' and wrong == ['wrong'] * 5
                   and after == 'refused' and stranger == 'refused' and changer == 'in',
                   repr((first, second, status, renewed, wrong, after, stranger, changer)))

    # ---- The recovery form -------------------------------------------------------------

    def recover(self, mysql, address, raw_fields=None):
        fields = raw_fields or [('form_name', 'forgotpasswordform'), ('email', address)]
        return self.post_form(self.page('recover.php', mysql), '', fields)

    def reset_link(self, message):
        body = message.get_body(('plain',)).get_content()
        found = re.search(r'http://\S+', body)
        return found.group(0) if found else ''

    def recovery_checks(self, mysql):
        tag = ('mysql ' if mysql else 'file ') + self.prefix
        page = self.page('recover.php', mysql)
        sent, sorry = self.prefix + 'sent.php', self.prefix + 'sorry.php'
        status, _, body, _ = self.visit(page)
        self.check(tag + 'the recovery form shows the address field and the token', status == 200 and
                   'name="email"' in body and len(self.token_of(body)) == 64 and 'resetpasswordform' not in body,
                   body[:600])
        self.clear_mails()
        before = self.store_bytes(mysql)
        for name, fields in [('an address with CR LF and Bcc', [('email', 'bob@example.com\r\nBcc: eve@example.com')]),
                             ('an array', [('email[]', 'bob@example.com')]),
                             ('no address', []),
                             ('a megabyte', [('email', 'a' * 1000000 + '@example.com')])]:
            status, location, body, _ = self.recover(mysql, '', [('form_name', 'forgotpasswordform')] + fields)
            self.check(tag + name + ': the error page, no mail, nothing written', status == 302 and
                       location.endswith(sorry) and not self.mails() and self.store_bytes(mysql) == before,
                       '%s %r %s' % (status, location, body[:200]))
        store_file = self.store_file()
        for name, address in [('an unknown address', 'nobody@example.com'), ('an inactive member', 'carl@example.com'),
                              ('another case', 'BOB@example.com')]:
            # The file is written in place: its time of change tells.
            changed = None if mysql else os.stat(store_file).st_mtime_ns
            status, location, _, _ = self.recover(mysql, address)
            self.check(tag + name + ': the success page, no mail, nothing written', status == 302 and
                       location.endswith(sent) and not self.mails() and self.store_bytes(mysql) == before,
                       '%s %r' % (status, location))
            # The same work as for a member's address: the store is written
            # (with what it held), so that the answer takes as long.
            if not mysql:
                self.check(tag + name + ': the store is written as for a member', os.stat(store_file).st_mtime_ns != changed)
        status, location, _, _ = self.recover(mysql, 'bob@example.com')
        mails = self.wait_mails(1)
        self.check(tag + 'a member\'s address: the same answer and one mail', status == 302 and
                   location.endswith(sent) and len(mails) == 1, '%s %r %d' % (status, location, len(mails)))
        if len(mails) != 1:
            return
        mail = mails[0]
        link = self.reset_link(mail)
        self.check(tag + 'the mail goes to the stored address from the set sender, without X-Mailer',
                   mail['To'] == 'bob@example.com' and mail['From'] == 'club@example.org' and
                   mail['Subject'] == 'Your new password' and mail['X-Mailer'] is None and
                   'Open this link:' in mail.get_body(('plain',)).get_content(), str(mail)[:1500])
        query = urllib.parse.parse_qs(urllib.parse.urlparse(link).query)
        self.check(tag + 'the link leads to the page itself with the user and a token',
                   urllib.parse.urlparse(link).path == '/' + page and query.get('user') == ['bob'] and
                   re.fullmatch(r'[0-9a-f]{64}', query.get('token', [''])[0]) is not None, link)
        token = query.get('token', [''])[0]
        record = self.record(mysql, 'bob')
        self.check(tag + 'the record holds the reset code in its code field, not the token',
                   record is not None and re.fullmatch(r'R[0-9a-f]{31}', record[5]) is not None and token not in
                   repr(record), repr(record))
        self.clear_mails()
        status, location, _, _ = self.recover(mysql, 'bob@example.com')
        self.check(tag + 'a second request within five minutes sends no new mail', status == 302 and
                   location.endswith(sent) and not self.mails(), '%d mails' % len(self.mails()))
        target = page + '?' + urllib.parse.urlencode({'user': 'bob', 'token': token})
        for name, query_text in [('a wrong token', {'user': 'bob', 'token': 'f' * 64}),
                                 ('a cut token', {'user': 'bob', 'token': token[:40]}),
                                 ('another member\'s name', {'user': 'ann', 'token': token}),
                                 ('an array', None)]:
            address = page + '?' + (urllib.parse.urlencode(query_text) if query_text else 'user[]=bob&token[]=x')
            status, headers, body, _ = self.visit(address)
            self.check(tag + name + ' in the link: the error page', status == 302 and
                       (header(headers, 'Location') or '').endswith(sorry), '%s %s' % (status, body[:200]))
        status, _, body, session = self.visit(target)
        self.check(tag + 'the link shows the set-password form in place of the address form', status == 200 and
                   'name="resetpasswordform"' in body and 'name="email"' not in body and
                   'name="newpassword"' in body, body[:800])
        fields = [('form_name', 'resetpasswordform'), ('user', 'bob'), ('token', token)]
        before = self.store_bytes(mysql)
        for name, new, confirm, message in [('different entries', 'fresh1', 'fresh2', 'must match'),
                                            ('a space', 'fresh 1', 'fresh 1', 'not valid'),
                                            ('a NUL', 'fresh1\0zz', 'fresh1\0zz', 'not valid'),
                                            ('73 bytes', 'f' * 73, 'f' * 73, 'not valid')]:
            status, _, body, session = self.post_form(target, session, fields + [('newpassword', new),
                                                                                ('confirmpassword', confirm)])
            self.check(tag + 'set-password with ' + name + ': its message, nothing written', status == 200 and
                       message in body and self.store_bytes(mysql) == before, '%s %s' % (status, body[:500]))
        status, location, _, after = self.post_form(target, session, fields + [('newpassword', 'Fresh_1'),
                                                                              ('confirmpassword', 'Fresh_1')])
        record = self.record(mysql, 'bob')
        self.check(tag + 'a good new password: stored, the code back to NA, the success page, a new session id',
                   status == 302 and location.endswith(sent) and record[5] == 'NA' and
                   self.verifies('Fresh_1', record[1]) and after != session, '%s %r %r' % (status, location, record))
        ok, _ = self.log_in(mysql, 'bob', 'Fresh_1')
        self.check(tag + 'the new password logs in', ok)
        ok, _ = self.log_in(mysql, 'bob', 'secret')
        self.check(tag + 'the old password fails', not ok)
        status, headers, _, _ = self.visit(target)
        self.check(tag + 'the used link is refused', status == 302 and
                   (header(headers, 'Location') or '').endswith(sorry), str(status))
        # A token an hour old is refused.
        old_token = 'a' * 64
        code = 'R%08x' % (int(time.time()) - 10) + hashlib.sha256(old_token.encode()).hexdigest()[:23]
        self.set_code(mysql, 'ann', code)
        status, headers, _, _ = self.visit(page + '?user=ann&token=' + old_token)
        self.check(tag + 'an expired link is refused', status == 302 and
                   (header(headers, 'Location') or '').endswith(sorry), str(status))
        code = 'R%08x' % (int(time.time()) + 600) + hashlib.sha256(old_token.encode()).hexdigest()[:23]
        self.set_code(mysql, 'ann', code)
        status, _, body, _ = self.visit(page + '?user=ann&token=' + old_token)
        self.check(tag + 'the same link within its hour is taken', status == 200 and 'resetpasswordform' in body,
                   str(status))
        # An activation code is no reset token.
        status, headers, _, _ = self.visit(page + '?user=carl&token=0123456789abcdef0123456789abcdef')
        self.check(tag + 'an activation code is no reset token', status == 302, str(status))

    # ---- A stranger's accounts with a member's address -------------------------------

    def exchange_from(self, source, page, data=None, cookie=''):
        """A GET (data None) or a form-encoded POST of page from the loopback
        address source: (status, headers, body); status 0 without an
        answer."""
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=60, source_address=(source, 0))
        try:
            body = urllib.parse.urlencode(data).encode() if data is not None else None
            headers = {'Cookie': cookie} if cookie else {}
            if body is not None:
                headers['Content-Type'] = 'application/x-www-form-urlencoded'
            connection.request('POST' if body is not None else 'GET', '/' + page, body, headers)
            response = connection.getresponse()
            return response.status, response.getheaders(), response.read().decode('utf-8', 'replace')
        except (OSError, http.client.HTTPException) as error:
            return 0, [], repr(error)
        finally:
            connection.close()

    def opened_from(self, source, page):
        """page opened from source: its session cookie and form token."""
        _, headers, body = self.exchange_from(source, page)
        return 'PHPSESSID=' + set_cookies(headers).get('PHPSESSID', ('', ''))[0], self.token_of(body)

    def post_from(self, source, page, fields):
        cookie, token = self.opened_from(source, page)
        return self.exchange_from(source, page, fields + [('csrf_token', token)], cookie)

    def age_reset_codes(self, mysql, addresses=None):
        """Makes every reset code of the records holding one of addresses
        (of every record: None) ten minutes old, as if the member had
        waited that long."""
        expires = '%08x' % (int(time.time()) + 3000)
        if mysql:
            listed = ', '.join("'%s'" % address for address in addresses) if addresses is not None else ''
            sql(self.socket, "UPDATE membersdb.members SET code = CONCAT('R', '%s', SUBSTRING(code, 10)) "
                "WHERE %s code LIKE 'R%%'" % (expires, 'BINARY email IN (%s) AND' % listed if listed else ''))
            return
        path = self.store_file()
        with open(path, newline='') as f:
            lines = f.read().split('\r\n')
        for i, line in enumerate(lines):
            fields = line.split('|')
            if len(fields) >= 6 and (addresses is None or fields[2] in addresses) and re.fullmatch(r'R[0-9a-f]{31}', fields[5]):
                fields[5] = 'R' + expires + fields[5][9:]
                lines[i] = '|'.join(fields)
        with open(path, 'w', newline='') as f:
            f.write('\r\n'.join(lines))

    def recovery_mails(self, mailbox):
        """The recovery mails that reached mailbox (its address in any
        case), each as (its To, [(account named, the user of its link, the
        link)])."""
        found = []
        for message in self.mails():
            if message['Subject'] != 'Your new password' or str(message['To']).lower() != mailbox:
                continue
            named = []
            for line in message.get_body(('plain',)).get_content().splitlines():
                account = re.fullmatch(r'(\S+): (http://\S+)', line.strip())
                if account:
                    query = urllib.parse.parse_qs(urllib.parse.urlsplit(account.group(2)).query)
                    named.append((account.group(1), query.get('user', [''])[0], account.group(2)))
            found.append((str(message['To']), named))
        return found

    def stranger_accounts_checks(self, mysql):
        """A stranger signs up 24 accounts with dave's address from three
        addresses of his own (8 from each, within the sign-up limits), and 2
        with the address in other letters (the same mailbox) from a fourth:
        their sign-up mails reach the mailbox as often as its limit takes
        (5 in the hour). In the next hour dave's recovery requests and the
        stranger's for the other spelling, one after another, ten minutes
        between them (the links aged): the mailbox gets as many mails in the
        hour as the limit takes requests (5), each naming the accounts of
        its links (at most 20,
        those without a link first, so that the next names those left),
        every account of dave's address named, his own in the first. The
        hour past, ten of his requests sent at once from ten addresses: one
        mail or a few, no account named twice, and the last link for dave
        opens the set-password form."""
        tag = ('mysql ' if mysql else 'file ') + self.prefix
        join, page = self.page('join.php', mysql), self.page('recover.php', mysql)
        address, other = 'dave@example.com', 'Dave@Example.COM'
        self.pass_window(3601)
        self.clear_mails()

        def signup(name, email):
            return [('form_name', 'signupform'), ('fullname', 'Dave'), ('username', name), ('password', 'imposter1'),
                    ('confirmpassword', 'imposter1'), ('email', email)]
        made = [self.post_from('127.0.0.%d' % (2 + i // 8), join, signup('imp%02d' % i, address))[0] for i in range(24)]
        made += [self.post_from('127.0.0.5', join, signup('var%d' % i, other))[0] for i in range(2)]
        accounts = ['dave'] + ['imp%02d' % i for i in range(24)]
        held = [name for name in accounts + ['var0', 'var1'] if str((self.record(mysql, name) or [''] * 6)[4]) == '1']
        self.check(tag + 'a stranger signs up 26 active accounts with a member\'s address from four addresses',
                   made == [302] * 26 and len(held) == 27, '%r %r' % (made, held))
        # Their sign-up mails took the mailbox's mails of the hour: the
        # recovery requests come in the next.
        joined = [m for m in self.mailed(address) if m[1]['Subject'] == 'Your new account']
        self.check(tag + 'the 26 sign-ups with the address in two cases mail its mailbox 5 times in the hour',
                   len(joined) == 5, repr([to for to, _ in joined]))
        self.pass_window(3601)
        self.clear_mails()
        answers = []
        for i in range(8):
            self.age_reset_codes(mysql, [address, other])
            if i % 2 == 0:
                answers.append(self.recover(mysql, address)[:2])
            else:
                answered = self.post_from('127.0.0.6', page, [('form_name', 'forgotpasswordform'), ('email', other)])
                answers.append((answered[0], header(answered[1], 'Location') or ''))
        self.wait_mails(5)
        # Each request holds its worker until its mail is sent.
        time.sleep(3)
        mails = self.recovery_mails(address)
        named = [[name for name, _, _ in names] for _, names in mails]
        mine = [names for (to, _), names in zip(mails, named) if to == address]
        self.check(tag + 'a member\'s address with a stranger\'s accounts gets as many recovery mails in the hour as '
                   'the limit takes requests, each naming the accounts of its links',
                   all(status == 302 and location.endswith(self.prefix + 'sent.php') for status, location in answers)
                   and len(mails) == 5 and all(0 < len(names) <= 20 and len(set(names)) == len(names) for names in named)
                   and all(name == user for _, names in mails for name, user, _ in names)
                   and set(name for names in mine for name in names) == set(accounts) and mine[0][0] == 'dave'
                   and all(set(names) == {'var0', 'var1'} for (to, _), names in zip(mails, named) if to != address),
                   '%r %r' % (answers, named))
        # The hour past, ten requests at once from ten addresses.
        self.pass_window(3601)
        self.age_reset_codes(mysql, [address, other])
        self.clear_mails()
        opened = [('127.0.0.%d' % (10 + i),) + self.opened_from('127.0.0.%d' % (10 + i), page) for i in range(10)]

        def send(visitor):
            source, cookie, token = visitor
            return self.exchange_from(source, page, [('form_name', 'forgotpasswordform'), ('email', address),
                                                     ('csrf_token', token)], cookie)[0]
        with concurrent.futures.ThreadPoolExecutor(max_workers=10) as pool:
            statuses = list(pool.map(send, opened))
        self.wait_mails(1)
        time.sleep(3)
        mails = self.recovery_mails(address)
        named = [name for _, names in mails for name, _, _ in names]
        self.check(tag + 'ten recovery requests at once for the address: one mail or a few, no account named twice',
                   statuses == [302] * 10 and 1 <= len(mails) <= 5 and len(set(named)) == len(named) and 'dave' in named
                   and all(to == address for to, _ in mails), '%r %r' % (statuses, [names for _, names in mails]))
        link = urllib.parse.urlsplit(([link for _, names in mails for name, _, link in names if name == 'dave']
                                      or [''])[-1])
        status, _, body, _ = self.visit(link.path.lstrip('/') + '?' + link.query)
        self.check(tag + 'the member\'s own link among the stranger\'s accounts opens the set-password form',
                   status == 200 and 'name="resetpasswordform"' in body, '%s %s' % (status, body[:300]))

    # ---- A recovery request held at its turn ----------------------------------------

    def start_single(self, what, wrapper=()):
        """A php -S of one process on the site, with the run's settings (a
        request at a time: the next one is answered once the one before it
        has ended, after its answer and its mail), run under wrapper (a
        command and its arguments before php's); its port and process."""
        port = free_port()
        log = open(os.path.join(self.work, what + '-server.log'), 'w')
        args = ['php', '-d', 'auto_prepend_file=' + os.path.join(self.work, 'prepend.php'), '-d',
                'error_log=' + self.error_log, '-d', 'log_errors=1', '-d', 'display_errors=1', '-d',
                'session.use_strict_mode=1', '-d', 'sendmail_path=' + os.path.join(self.work, 'sendmail.sh'),
                '-S', '127.0.0.1:%d' % port, '-t', self.site]
        env = dict(os.environ)
        env.pop('PHP_CLI_SERVER_WORKERS', None)
        process = process_groups.start(list(wrapper) + args, stdout=log, stderr=log, cwd=self.site, env=env)
        if not wait_port(port, 20, process, what, [log.name]):
            raise RuntimeError(what + ' did not start' + process_groups.taken_note(port))
        return port, process

    def held_recovery_checks(self):
        """A recovery request for bob's address held after its look at the
        member file, before it takes the turn of his address (stopped by
        strace at its first file of that turn, as a busy machine may leave
        a worker there), while a second request for the address is
        answered, mails its link and ends, its turn given back: the held
        one then takes the turn and writes the store, but leaves in place
        the code under five minutes old that the second one wrote, and
        mails nothing. The mailbox holds one mail, whose link opens the
        set-password form."""
        tag = 'file ' + self.prefix
        page = self.page('recover.php', False)
        self.pass_window(3601)
        self.set_code(False, 'bob', 'NA')
        self.clear_mails()
        store = self.store_file()
        # The turn's folder holds an empty start page, which the request
        # taking a turn makes where it is missing: there it is held.
        start_page = os.path.join(os.path.dirname(store), '.' + os.path.basename(store) + '.logins', 'turns',
                                  'index.html')
        if os.path.exists(start_page):
            os.remove(start_page)
        trace = os.path.join(self.work, 'held-recovery.strace')
        held_port, held = self.start_single('held', ['strace', '-qq', '-o', trace, '-P', start_page, '-e', 'trace=openat',
                                                   '-e', 'inject=openat:signal=STOP:when=1'])
        other_port, other = self.start_single('second')
        fields = [('form_name', 'forgotpasswordform'), ('email', 'bob@example.com')]
        try:
            kept_port = self.port
            self.port = held_port
            try:
                cookie, token = self.opened_from('127.0.0.40', page)
            finally:
                self.port = kept_port
            answers = {}

            def held_request():
                connection = http.client.HTTPConnection('127.0.0.1', held_port, timeout=120,
                                                        source_address=('127.0.0.40', 0))
                try:
                    connection.request('POST', '/' + page, urllib.parse.urlencode(fields + [('csrf_token', token)]),
                                       {'Cookie': cookie, 'Content-Type': 'application/x-www-form-urlencoded'})
                    response = connection.getresponse()
                    answers['held'] = (response.status, response.getheader('Location') or '')
                except (OSError, http.client.HTTPException) as error:
                    answers['held'] = (0, repr(error))
                finally:
                    connection.close()
            sender = threading.Thread(target=held_request)
            sender.start()
            end = time.monotonic() + 60
            stopped = False
            while not stopped and time.monotonic() < end and sender.is_alive():
                time.sleep(0.05)
                with open(trace) as f:
                    stopped = 'stopped by SIGSTOP' in f.read()
            php = [int(n) for n in open('/proc/%d/task/%d/children' % (held.pid, held.pid)).read().split()]
            self.check(tag + 'a recovery request for a member\'s address is held after its look at the member file, '
                       'before its turn', stopped and len(php) == 1, '%r %r' % (answers, open(trace).read()[-600:]))
            if not stopped or len(php) != 1:
                return
            # The second request, answered; the next request of its server
            # is answered once it has ended.
            kept_port = self.port
            self.port = other_port
            try:
                second = self.post_from('127.0.0.41', page, fields)
                self.exchange_from('127.0.0.41', self.prefix + 'sent.php')
            finally:
                self.port = kept_port
            code = (self.record(False, 'bob') or [''] * 6)[5]
            written = os.stat(store).st_mtime_ns
            first_mails = self.wait_mails(1)
            os.kill(php[0], signal.SIGCONT)
            sender.join(120)
            kept_port = self.port
            self.port = held_port
            try:
                self.exchange_from('127.0.0.40', self.prefix + 'sent.php')
            finally:
                self.port = kept_port
            mails = self.mails()
            after = (self.record(False, 'bob') or [''] * 6)[5]
            link = urllib.parse.urlsplit(self.reset_link(first_mails[0]) if first_mails else '')
            status, _, body, _ = self.visit(link.path.lstrip('/') + '?' + link.query)
            self.check(tag + 'a second request meanwhile is answered and mails the link; the held one, let go, takes its '
                       'turn and writes the store but keeps the second one\'s code and mails nothing: one mail, whose '
                       'link opens the set-password form',
                       second[0] == 302 and (header(second[1], 'Location') or '').endswith('sent.php')
                       and answers.get('held', (0, ''))[0] == 302 and answers['held'][1].endswith('sent.php')
                       and re.fullmatch(r'R[0-9a-f]{31}', code or '') is not None and after == code
                       and os.stat(store).st_mtime_ns != written and len(mails) == 1
                       and status == 200 and 'name="resetpasswordform"' in body,
                       '%r %r, code %r then %r, %d mails, the link %s %s'
                       % ((second[0], header(second[1], 'Location')), answers.get('held'), code, after, len(mails), status,
                          body[:200]))
        finally:
            # A request still held ends with its server at once.
            try:
                os.killpg(held.pid, signal.SIGCONT)
            except OSError:
                pass
            process_groups.end(held)
            process_groups.end(other)

    # ---- One mailbox, many spellings ------------------------------------------------

    def source(self):
        """A loopback address no request of the run came from before, so
        that no limit of a client address counts another check's."""
        if not hasattr(self, 'sources'):
            self.sources = ('127.1.%d.%d' % (n // 250, 1 + n % 250) for n in range(60000))
        return next(self.sources)

    @staticmethod
    def mailbox(address):
        """The mailbox mail to address reaches, as mail systems deliver it:
        the local part unquoted, a +tag left out, one case."""
        parsed = email.message_from_bytes(('To: %s\r\n\r\n' % address).encode(), policy=email.policy.default)
        found = parsed['To'].addresses[0]
        return (found.username.split('+', 1)[0] + '@' + found.domain).lower()

    def mailed(self, mailbox):
        """The mails that reached mailbox, each as (its To as written, the
        message)."""
        found = []
        for name in sorted(glob.glob(os.path.join(self.outbox, '*.eml'))):
            with open(name, 'rb') as f:
                raw = f.read()
            text = raw.split(b'\n', 1)[1] if raw.startswith(b'ARGS:') else raw
            written = email.message_from_bytes(text).get('To', '')
            if written and self.mailbox(written) == mailbox:
                found.append((str(written).strip(), email.message_from_bytes(text, policy=email.policy.default)))
        return found

    def at_once(self, jobs, send):
        """Sends every job at once, each from its own address, and sends one
        answered busy again: the answers in the jobs' order."""
        def run(job):
            for _ in range(400):
                answer = send(job)
                if answer[0] != 503:
                    return answer
                time.sleep(0.05)
            return answer
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(jobs)) as pool:
            return list(pool.map(run, jobs))

    def join_as(self, mysql, page, name, address):
        """A sign-up of name with address on page from an address of its
        own: the post's status."""
        return self.post_from(self.source(), self.page(page, mysql), [
            ('form_name', 'signupform'), ('fullname', 'Lena'), ('username', name), ('password', 'joined_1'),
            ('confirmpassword', 'joined_1'), ('email', address)])[0]

    def activation_mailbox_checks(self, mysql):
        """40 sign-ups on the e-mail activation form sent at once from 40
        addresses, carrying one mailbox's address in four spellings: all
        40 kept, waiting for their links, and the mailbox mailed 5 times,
        each mail to the address its account gave with that account's
        link, which activates it; the owner gets his copy of each. Within
        the hour the member of the account activated asks for a new
        password: her request is mailed to her with her link (the
        sign-ups' mails take none of the recovery mails). The hour past, a
        sign-up with the address is mailed again."""
        tag = ('mysql ' if mysql else 'file ') + self.prefix
        page = self.page('signup.php', mysql)
        spellings = ['lena@example.com', '"lena"@example.com', 'Lena+club@Example.com', '"l\\ena"@EXAMPLE.COM']
        self.pass_window(3601)
        self.clear_mails()
        jobs = []
        for i in range(40):
            source = self.source()
            jobs.append((source, 'lena%02d' % i, spellings[i % 4]) + self.opened_from(source, page))

        def send(job):
            source, name, address, cookie, token = job
            return self.exchange_from(source, page, [
                ('form_name', 'signupform'), ('fullname', 'Lena'), ('username', name), ('password', 'joined_1'),
                ('confirmpassword', 'joined_1'), ('email', address), ('csrf_token', token)], cookie)
        answers = self.at_once(jobs, send)
        records = [self.record(mysql, job[1]) for job in jobs]
        # The client's batch output writes a backslash twice.
        stored = [(record[2].replace('\\\\', '\\') if mysql else record[2]) if record else None for record in records]
        kept = all(record is not None and address == job[2] and str(record[4]) == '0' and
                   re.fullmatch(r'[0-9a-f]{32}', str(record[5])) for job, record, address in zip(jobs, records, stored))
        self.check(tag + '40 sign-ups at once from 40 addresses with one mailbox in four spellings are all kept, '
                   'waiting for their links', [a[0] for a in answers] == [302] * 40 and
                   all((header(a[1], 'Location') or '').endswith(self.prefix + 'joined.php') for a in answers) and kept,
                   '%r %r' % ([a[0] for a in answers], records[:3]))
        mails = self.mailed('lena@example.com')
        given = {job[1]: job[2] for job in jobs}
        linked = []
        for to, message in mails:
            found = re.search(r'\?user=(\w+)&code=([0-9a-f]{32})', message.get_body(('plain',)).get_content())
            linked.append((to, found.group(1) if found else '', found.group(2) if found else ''))
        self.check(tag + 'the mailbox gets 5 of their activation mails, each to the address its account gave with its '
                   'own link', len(mails) == 5 and len(set(name for _, name, _ in linked)) == 5 and
                   all(given.get(name) == to for to, name, _ in linked) and
                   all(self.record(mysql, name)[5] == code for _, name, code in linked),
                   '%d mails: %r' % (len(mails), linked))
        if mysql:
            copies = [m for m in self.mails() if str(m['To']) == 'owner@example.org']
            self.check(tag + 'the owner gets his copy of every sign-up kept', len(copies) == 40, str(len(copies)))
        if linked:
            status, _, body, _ = self.visit(page + '?user=%s&code=%s' % (linked[0][1], linked[0][2]))
            self.check(tag + 'a mailed link activates its account', status == 200 and 'activated' in body and
                       str(self.record(mysql, linked[0][1])[4]) == '1', '%s %s' % (status, body[:300]))
            self.clear_mails()
            address, name = linked[0][0], linked[0][1]
            status, location, _, _ = self.recover(mysql, address)
            self.wait_mails(1)
            time.sleep(3)
            own = [(to, message) for to, message in self.mailed('lena@example.com') if message['Subject'] == 'Your new password']
            link = self.reset_link(own[0][1]) if len(own) == 1 else ''
            self.check(tag + 'within the hour of the 40 sign-ups the member\'s own recovery request is mailed to her, '
                       'with her link', status == 302 and location.endswith(self.prefix + 'sent.php') and len(own) == 1
                       and own[0][0] == address and 'user=%s&' % name in link, '%s %r %r' % (status, [to for to, _ in own], link))
        self.pass_window(3601)
        self.clear_mails()
        status = self.join_as(mysql, 'signup.php', 'lena40', 'lena@example.com')
        self.check(tag + 'the hour past, a sign-up with the address is mailed again', status == 302 and
                   [to for to, _ in self.mailed('lena@example.com')] == ['lena@example.com'], str(status))

    def recovery_mailbox_checks(self, mysql):
        """A stranger's accounts carry dave's address spelt eight more ways
        (quoted, escaped), then three with tags or another case: their
        sign-up mails and the recovery mails for every spelling, in one
        round at once and in rounds over 55 minutes, reach dave's mailbox
        5 times in the hour, each naming the accounts of its own address;
        the hour past, dave's own request is mailed to him. The sign-ups'
        mails take none of the recovery mails: in the hour of the
        stranger's sign-ups dave's own request is mailed to him with his
        link, and the stranger's requests for his spellings then bring the
        mailbox no more than 10 mails in that hour (5 of each)."""
        tag = ('mysql ' if mysql else 'file ') + self.prefix
        page = self.page('recover.php', mysql)
        quoted = ['"dave"@example.com', '"\\dave"@example.com', '"d\\ave"@example.com', '"da\\ve"@example.com',
                  '"dav\\e"@example.com', '"\\d\\a\\v\\e"@example.com', '"\\da\\ve"@example.com', '"d\\a\\ve"@example.com']
        tagged = ['dave+1@example.com', 'dave+2@example.com', 'DAVE+3@Example.COM']
        accounts = {'dave@example.com': 'dave'}
        self.pass_window(3601)
        self.clear_mails()
        made = []
        for i, address in enumerate(quoted + tagged):
            accounts[address] = 'spelt%02d' % i
            made.append(self.join_as(mysql, 'join.php', accounts[address], address))
        joined = [to for to, m in self.mailed('dave@example.com') if m['Subject'] == 'Your new account']
        self.check(tag + 'a stranger\'s 11 active accounts with a member\'s address spelt 11 ways: their sign-up mails '
                   'reach the mailbox 5 times', made == [302] * 11 and len(joined) == 5 and
                   all(str((self.record(mysql, name) or [''] * 6)[4]) == '1' for name in accounts.values()),
                   '%r %d mails: %r' % (made, len(joined), joined))

        def named_in(mails):
            """(To, [accounts named]) of the recovery mails."""
            found = []
            for to, message in mails:
                if message['Subject'] != 'Your new password':
                    continue
                found.append((to, re.findall(r'^(\S+): http://', message.get_body(('plain',)).get_content(), re.M)))
            return found

        def ask(addresses):
            jobs = [(self.source(), address) for address in addresses]
            jobs = [job + self.opened_from(job[0], page) for job in jobs]

            def send(job):
                source, address, cookie, token = job
                return self.exchange_from(source, page, [('form_name', 'forgotpasswordform'), ('email', address),
                                                         ('csrf_token', token)], cookie)
            return [a[0] for a in self.at_once(jobs, send)]

        def settled(count):
            # Each request mails after its answer and holds its worker.
            self.wait_mails(count)
            time.sleep(3)
            return named_in(self.mailed('dave@example.com'))
        # Within the hour of the stranger's sign-ups, which had their 5
        # mails to the mailbox: the member's own request is mailed to him,
        # with his link, which opens the set-password form.
        status, location, _, _ = self.recover(mysql, 'dave@example.com')
        mails = settled(len(joined) + 1)
        own = [message for to, message in self.mailed('dave@example.com') if message['Subject'] == 'Your new password']
        link = self.reset_link(own[0]) if len(own) == 1 else ''
        parts = urllib.parse.urlsplit(link)
        opened = self.visit(parts.path.lstrip('/') + '?' + parts.query) if link else (0, '', '', None)
        self.check(tag + 'in the hour of a stranger\'s sign-ups with a member\'s address spelt 11 ways from 11 addresses, '
                   'the member\'s own recovery request is mailed to him with his link',
                   status == 302 and location.endswith(self.prefix + 'sent.php') and mails == [('dave@example.com', ['dave'])]
                   and 'user=dave&' in link and opened[0] == 200 and 'name="resetpasswordform"' in opened[2],
                   '%s %r %r %s' % (status, mails, link, opened[0]))
        # The stranger's requests for his spellings, at once: the mailbox's
        # recovery mails of the hour are 5, its mails 10 in all.
        statuses = ask(quoted)
        mails = settled(len(joined) + 5)
        every = self.mailed('dave@example.com')
        self.check(tag + 'the stranger\'s recovery requests for 8 spellings at once then: 4 more mails, each to its address '
                   'naming its account; 10 mails to the mailbox in the hour, 5 of its sign-ups and 5 recovery mails',
                   statuses == [302] * 8 and len(mails) == 5 and all(names == [accounts.get(to)] for to, names in mails)
                   and len(every) == 10, '%r %d mails: %r; %d in all' % (statuses, len(mails), mails, len(every)))
        # One round: the plain address and its eight quoted spellings, one
        # request each, at once (the links of the hour before aged).
        self.pass_window(3601)
        self.age_reset_codes(mysql)
        self.clear_mails()
        statuses = ask(['dave@example.com'] + quoted)
        mails = settled(5)
        self.check(tag + 'one recovery request for each of nine spellings of a mailbox, at once: 5 mails, each to its '
                   'address naming its account', statuses == [302] * 9 and len(mails) == 5 and
                   all(names == [accounts.get(to)] for to, names in mails), '%r %d mails: %r' % (statuses, len(mails), mails))
        self.age_reset_codes(mysql)
        statuses = ask(['dave@example.com'] + quoted[:4])
        mails = settled(5)
        self.check(tag + 'a second round within the hour mails the mailbox no more', statuses == [302] * 5 and
                   len(mails) == 5, '%r %d mails in the hour: %r' % (statuses, len(mails), mails))
        # Tags and another case beside the plain address: four requests
        # every eleven minutes, 20 in 55 minutes.
        self.pass_window(3601)
        self.clear_mails()
        statuses = []
        for _ in range(5):
            self.age_reset_codes(mysql)
            statuses += ask(['dave@example.com'] + tagged)
            self.pass_window(660)
        mails = settled(5)
        self.check(tag + '20 recovery requests in 55 minutes for a mailbox with three tags or another case: 5 mails, '
                   'each to its address naming its account', statuses == [302] * 20 and len(mails) == 5 and
                   all(names == [accounts.get(to)] for to, names in mails), '%r %d mails: %r' % (statuses, len(mails), mails))
        # The hour past the last mail, the member's own request is mailed to
        # him, with his link.
        self.pass_window(3601)
        self.age_reset_codes(mysql)
        self.clear_mails()
        status, location, _, _ = self.recover(mysql, 'dave@example.com')
        mails = settled(1)
        self.check(tag + 'the hour past, the member\'s own request is mailed to him with his link',
                   status == 302 and location.endswith(self.prefix + 'sent.php') and mails == [('dave@example.com', ['dave'])],
                   '%s %r' % (status, mails))

    def set_code(self, mysql, name, code):
        if mysql:
            sql(self.socket, "UPDATE membersdb.members SET code = '%s' WHERE username = '%s'" % (code, name))
            return
        path = self.store_file()
        with open(path, newline='') as f:
            lines = f.read().split('\r\n')
        for i, line in enumerate(lines):
            fields = line.split('|')
            if fields[0] == name and len(fields) >= 6:
                fields[5] = code
                lines[i] = '|'.join(fields)
        with open(path, 'w', newline='') as f:
            f.write('\r\n'.join(lines))

    # ---- Limits before hashes -------------------------------------------------------

    def start_unhashing(self):
        """A second server on the site whose PHP has no password_hash nor
        password_verify: a request that reaches either fails with an error,
        so that one answered as the page answers it computed no hash. Its
        port and its process; the run's own server stays the run's."""
        kept = (self.port, self.php, self.clock)
        self.start_php_with({'disable_functions': 'password_hash,password_verify'})
        unhashing = (self.port, self.php)
        self.port, self.php, self.clock = kept
        return unhashing

    def start_php_with(self, ini):
        recorder = os.path.join(self.work, 'sendmail.sh')
        Run.start_php(self, dict({'sendmail_path': recorder}, **ini))

    def limits_checks(self):
        """Each change of the member file is limited, and one refused by its
        limit computes no password hash: after ten sign-ups from an address,
        ten changes of bob's profile, ten changes of his password, or ten
        changes that fill his count before he follows a recovery link, the
        next one (a new password in each) is answered with its page's
        refusal by a server that has no password hashes, the store as it
        was; so is a sign-up while eight changes are under way."""
        port, unhashing = self.start_unhashing()

        def refused(label, made, page, session, fields, message):
            before = self.store_bytes(False)
            self.port, kept = port, self.port
            try:
                status, _, body, _ = self.post_form(self.prefix + page, session, fields)
            finally:
                self.port = kept
            self.check('%s is refused by its limit, the store as it was, without a password hash' % label,
                       made == [302] * 10 and status == 429 and message in body and self.store_bytes(False) == before,
                       '%r %s %s' % (made, status, body[:300]))
            self.pass_window(3601)

        def signup(name):
            return [('form_name', 'signupform'), ('fullname', 'New Member'), ('username', name), ('password', 'newpass1'),
                    ('confirmpassword', 'newpass1'), ('email', name + '@example.com')]

        def profile(name, password=''):
            return [('form_name', 'editprofileform'), ('fullname', name), ('username', 'bob'), ('password', password),
                    ('confirmpassword', password), ('email', 'bob@example.com')]

        def edits(session, label):
            made = []
            for i in range(10):
                status, _, _, session = self.post_form(self.page('edit.php', False), session, profile('%s %d' % (label, i)))
                made.append(status)
            return made, session
        try:
            self.pass_window(3601)
            made = [self.post_form(self.page('signup.php', False), '', signup('new%d' % i))[0] for i in range(10)]
            refused('the eleventh sign-up from an address', made, 'signup.php', '', signup('late'),
                    'Too many sign-ups from your address')
            _, bob = self.log_in(False, 'bob', 'secret')
            made, bob = edits(bob, 'Bob Edit')
            refused('the eleventh change of a member\'s profile', made, 'edit.php', bob, profile('Bob Late', 'latepass'),
                    'Too many changes of your profile')
            made = []
            passwords = ['secret'] + ['changed%d' % i for i in range(10)]
            for i in range(10):
                status, _, _, bob = self.change(False, bob, passwords[i], passwords[i + 1])
                made.append(status)
            refused('the eleventh password change of a member', made, 'change.php', bob,
                    [('form_name', 'changepassword'), ('password', passwords[10]), ('newpassword', 'latepass'),
                     ('confirmpassword', 'latepass')], 'Too many password changes')
            self.clear_mails()
            self.recover(False, 'bob@example.com')
            mails = self.wait_mails(1)
            link = urllib.parse.urlsplit(self.reset_link(mails[0]) if mails else '')
            made, bob = edits(bob, 'Bob Again')
            refused('a new password through a recovery link after ten changes of the member\'s record', made,
                    'recover.php?' + link.query, '',
                    [('form_name', 'resetpasswordform'), ('user', 'bob'),
                     ('token', urllib.parse.parse_qs(link.query).get('token', [''])[0]), ('newpassword', 'latepass'),
                     ('confirmpassword', 'latepass')], 'Too many password changes')
            # Eight visitors' changes under way (sign-ups, recovery
            # requests), each holding its turn: a sign-up is answered busy
            # before its hash, and kept once they are written.
            private = os.path.join(os.path.dirname(self.store_file()), '.usersdb.php.logins')
            turns = []
            for i in range(8):
                turn = os.open(os.path.join(private, 'visitor-turn-%d.php' % i), os.O_RDWR | os.O_CREAT, 0o600)
                if os.fstat(turn).st_size == 0:
                    os.write(turn, b'<?php http_response_code(404); __halt_compiler();')
                fcntl.flock(turn, fcntl.LOCK_EX)
                turns.append(turn)
            before = self.store_bytes(False)
            try:
                _, body, session = self.visit(self.page('signup.php', False))[1:]
                status, headers, body = request(port, self.page('signup.php', False), signup('crowded') + [
                    ('csrf_token', self.token_of(body))], cookie='PHPSESSID=' + session)
                unchanged = self.store_bytes(False) == before
            finally:
                for turn in turns:
                    os.close(turn)
            after = self.post_form(self.page('signup.php', False), '', signup('crowded'))[0]
            self.check('a sign-up while eight changes are under way is answered busy, without a password hash, and kept '
                       'once they are written', status == 503 and 'The member database is busy' in body
                       and (header(headers, 'Retry-After') or '').isdigit() and unchanged
                       and after == 302 and self.record(False, 'crowded') is not None,
                       '%s %r %s %s' % (status, header(headers, 'Retry-After'), after, body[:300]))
        finally:
            self.check('the server without password hashes is ended with its process group', process_groups.end(unhashing))

    # ---- Many at once ---------------------------------------------------------------

    def concurrency_checks(self):
        path = self.store_file()
        with open(path, 'w', newline='') as f:
            f.write('<?php http_response_code(404); __halt_compiler();\r\n')
            hashed = self.hash('start1')
            for i in range(20):
                f.write('user%d|%s|user%d@example.com|User %d|1|NA\r\n' % (i, hashed, i, i))
        sessions = []
        for i in range(20):
            ok, session = self.log_in(False, 'user%d' % i, 'start1')
            _, _, body, session = self.visit(self.page('change.php', False), session)
            sessions.append((session, self.token_of(body)))
        jobs = []
        for i in range(20):
            jobs.append(('change', i))
            jobs.append(('signup', i))

        def send(job):
            kind, i = job
            if kind == 'signup':
                return request(self.port, 'append.php?name=new%d' % i)
            session, token = sessions[i]
            return request(self.port, self.page('change.php', False),
                           [('form_name', 'changepassword'), ('password', 'start1'), ('newpassword', 'changed%d' % i),
                            ('confirmpassword', 'changed%d' % i), ('csrf_token', token)],
                           cookie='PHPSESSID=' + session)

        def run(job):
            # One that finds as many changes under way as may be is
            # answered busy, and sent again.
            for _ in range(200):
                answer = send(job)
                if answer[0] != 503 and answer[2] != 'busy':
                    return answer
                time.sleep(0.05)
            return answer
        with concurrent.futures.ThreadPoolExecutor(max_workers=16) as pool:
            answers = list(pool.map(run, jobs))
        lines = member_lines(path)
        records = {line.split('|')[0]: line.split('|') for line in lines[1:] if line}
        changed = all(self.verifies('changed%d' % i, records.get('user%d' % i, ['', ''])[1]) for i in range(20))
        self.check('20 changes at once with 20 sign-ups keep every record', lines[0] == '<?php http_response_code(404); __halt_compiler();' and
                   len(records) == 40 and all(len(r) == 6 for r in records.values()) and
                   all(('new%d' % i) in records for i in range(20)) and changed,
                   '%r %d %r' % ([a[0] for a in answers], len(records), lines[:3]))

    # ---- Scanners -------------------------------------------------------------------

    def scan_checks(self, full):
        """sqlmap over the fields of both forms and wapiti's sql, xss, exec,
        file, crlf and csrf modules against both pages; a scanner that is
        missing or overruns fails."""
        env = dict(os.environ, HOME=self.work)
        shots = os.environ.get('MEMBERSHIP_SHOTS', self.work)
        seconds = int(os.environ.get('MEMBERSHIP_SQLMAP_SECONDS', '3000' if full else '120'))
        ok, bob = self.log_in(True, 'bob', 'secret')
        targets = [('mchange.php', 'form_name=changepassword&password=secret&newpassword=abc&confirmpassword=abc',
                    'password,newpassword,confirmpassword'),
                   ('mrecover.php', 'form_name=forgotpasswordform&email=bob@example.com', 'email')]
        for page, data, fields in targets:
            url = 'http://127.0.0.1:%d/%s' % (self.port, self.prefix + page)
            if not shutil.which('sqlmap'):
                report(False, 'sqlmap runs', 'sqlmap is not installed (scripts/setup.sh installs it)')
                break
            args = ['sqlmap', '-u', url, '--data', data + '&csrf_token=x', '-p', fields, '--csrf-token=csrf_token',
                    '--csrf-url=' + url, '--cookie=PHPSESSID=' + bob, '--level=3' if full else '--level=1',
                    '--risk=2' if full else '--risk=1', '--batch', '--flush-session', '--technique=BEUST',
                    '--time-sec=1', '--output-dir=' + os.path.join(self.work, 'sqlmap'), '--disable-coloring']
            try:
                result = subprocess.run(args, capture_output=True, text=True, timeout=seconds, env=env)
                output = result.stdout + result.stderr
                with open(os.path.join(shots, 'passwords-sqlmap-%s%s.log' % (page, '-full' if full else '')), 'w') as log:
                    log.write(' '.join(args) + '\n' + output)
                tested = sorted(set(re.findall(r"parameter '(\w+)' does not seem to be injectable", output)))
                self.check('sqlmap finds no injection in ' + page, 'identified the following injection point' not in
                           output and 'appears to be injectable' not in output and
                           'all tested parameters do not appear to be injectable' in output and
                           tested == sorted(fields.split(',')), output[-2500:])
            except subprocess.TimeoutExpired:
                report(False, 'sqlmap runs over ' + page, 'sqlmap took longer than %d seconds' % seconds)
        if full:
            return
        if not shutil.which('wapiti'):
            report(False, 'wapiti runs', 'wapiti is not installed (scripts/setup.sh installs it)')
            return
        for page in ('mchange.php', 'mrecover.php'):
            url = 'http://127.0.0.1:%d/%s' % (self.port, self.prefix + page)
            report_file = os.path.join(self.work, 'wapiti-%s.json' % page)
            _, _, _, session = self.visit(self.prefix + page, bob if page == 'mchange.php' else '')
            cookie_file = os.path.join(self.work, 'wapiti-cookies.json')
            with open(cookie_file, 'w') as f:
                json.dump({'127.0.0.1': {'/': {'PHPSESSID': {'value': session, 'expires': None, 'secure': False,
                                                             'port': None, 'version': 0}}}}, f)
            args = ['wapiti', '-u', url, '--scope', 'page', '-m', 'sql,xss,exec,file,crlf,csrf', '--flush-session',
                    '--store-session', os.path.join(self.work, 'wapiti-session'), '-c', cookie_file, '-H',
                    'Cookie: PHPSESSID=' + session, '-f', 'json', '-o', report_file]
            try:
                result = subprocess.run(args, capture_output=True, text=True, timeout=120, env=env)
                output = result.stdout + result.stderr
                with open(os.path.join(shots, 'passwords-wapiti-%s.log' % page), 'w') as log:
                    log.write(' '.join(args) + '\n' + output)
                found = {}
                if os.path.exists(report_file):
                    with open(report_file) as f:
                        data = json.load(f)
                    found = {n: items for n, items in data.get('vulnerabilities', {}).items() if items}
                    found.update({n: items for n, items in data.get('anomalies', {}).items() if items})
                self.check('wapiti finds nothing in ' + page, result.returncode == 0 and os.path.exists(report_file)
                           and not found, json.dumps(found)[:1500] + output[-800:])
            except subprocess.TimeoutExpired:
                report(False, 'wapiti runs over ' + page, 'wapiti took longer than 120 seconds')
        rows = sql(self.socket, 'SELECT COUNT(*) FROM membersdb.members')
        self.check('the table is whole after the scanners', rows == [['4']], repr(rows))

    def run(self):
        config = self.config
        self.prefix = config.get('prefix', '')
        module = "'" + config['module'].replace('\\', '\\\\').replace("'", "\\'") + "'"
        for name in ('append.php',):
            with open(os.path.join(self.site, name), 'w') as f:
                f.write((HELPERS[name] % {'module': module}).replace("'/member-data/concurrent.php'", "'/%s/usersdb.php'" % MEMBER_FOLDER))
        self.mysql, self.socket = start_mariadb(config['mysql_port'], self.work)
        sql(self.socket, "CREATE USER 'members'@'%' IDENTIFIED BY 'the-db-secret\\'\\\\$'; "
            "GRANT ALL ON membersdb.* TO 'members'@'%';")
        self.seed_table()
        self.seed_file(os.path.join(self.site, 'usersdb.php'))
        self.start_php()
        ended = False
        checks = config.get('checks', [])
        try:
            for mysql in [s == 'mysql' for s in config.get('stores', ['file'])]:
                if 'change' in checks:
                    self.change_checks(mysql)
                    self.seed_table()
                    self.seed_file(os.path.join(self.site, 'usersdb.php'))
                    self.browsers_checks(mysql)
                    self.seed_table()
                    self.seed_file(os.path.join(self.site, 'usersdb.php'))
                if 'recovery' in checks:
                    self.recovery_checks(mysql)
                    self.seed_table()
                    self.seed_file(os.path.join(self.site, 'usersdb.php'))
                    self.stranger_accounts_checks(mysql)
                    self.seed_table()
                    self.seed_file(os.path.join(self.site, 'usersdb.php'))
                if 'mailboxes' in checks:
                    self.activation_mailbox_checks(mysql)
                    self.recovery_mailbox_checks(mysql)
                    self.seed_table()
                    self.seed_file(os.path.join(self.site, 'usersdb.php'))
            if 'recovery' in checks and 'file' in config.get('stores', ['file']) and not isinstance(self.php, web_servers.Server):
                self.held_recovery_checks()
            if 'limits' in checks:
                self.limits_checks()
            if 'concurrency' in checks:
                self.concurrency_checks()
            if 'scan' in checks or 'scanfull' in checks:
                self.scan_checks('scanfull' in checks)
            if isinstance(self.php, web_servers.Server):
                log = self.php.log_text()
            else:
                log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
            self.check('the MySQL password never reaches the server log', 'the-db-secret' not in log, log[:800])
            self.server_log_check()
        finally:
            ended = self.stop_php()
            ended = process_groups.end(self.mysql, 30) and ended
        report(ended, 'the server and its workers are ended with their process group')


def main():
    site, config_file = sys.argv[1], sys.argv[2]
    with open(config_file) as f:
        config = json.load(f)
    return run_in_work_folder('passwords-', lambda work: PasswordRun(site, config, work).run())


if __name__ == '__main__':
    sys.exit(main())
