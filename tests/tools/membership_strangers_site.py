#!/usr/bin/python3
"""What a stranger can make the membership pages refuse, on the members'
sites that membership_guards_site.py serves (see MembershipGuardsTestSite.h),
as hosting runs them: behind nginx ending TLS, from whose X-Forwarded-For
the web server takes each visitor's address (trusting only the proxy), with
requests sent at once from many connections and the second local account
of the host, all on loopback.

- 100 wrong guesses on a member from 20 addresses, then the member's right
  password from a browser that logged in before: logged in; from one that
  did not (or with a forged cookie): refused, as many guesses as before
  are judged; a stolen cookie gives its thief that browser's limit. Alike
  on the login form (flat file and MySQL), the administration page and both
  one-password pages.
- 13 members x 5 wrong guesses at once from one address: judged no more
  often than the address's limit, so that at most 4 members are locked for
  browsers they do not know, and every member's known browser logs in.
- 8 right passwords of one member at once: each logged in, on every page.
- A store held by another account during 5 logins: a MySQL table locked by
  another account of the database server refuses them unjudged, and the
  right password then logs in; a member file another account locks refuses
  none.
- A member file of 10,000 members and 60 sign-ups in flight, from one
  address (at most 10 kept, the others refused as too many or as busy) and
  from 60 addresses (each kept, at once or, answered busy, when sent
  again), while members log in: every right login answered and accepted.
- The layout the publish log asks for: the folder of the pages closed to
  the web server, the member file the owner's (mode 660, his to read after
  every change), nothing of the folder of its own served, server rules the
  PHP of another site puts there removed at the next look; a member file
  of an earlier version beside the pages moves into it.

    membership_strangers_site.py FOLDER MYSQL_PORT

Run with BRISEL_WEB_SERVER naming a hosting server of web_servers.py (not
"php", which sees every visitor at one address). Prints "OK\tname" or
"FAIL\tname\tdetail" per check and "DONE" at the end.
"""
import base64
import http.client
import os
import pwd
import re
import ssl
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_guards_site import AT_ONCE, LIMIT, Site, cookie_of, exchange  # noqa: E402
from membership_site import MEMBER_FOLDER, member_lines, run_in_work_folder  # noqa: E402
from processor_site import sql  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402

OTHER = 'briselother'
REFUSED = 'The member database cannot be reached'

# nginx ending TLS in front of the site's server, passing the usual headers
# and the visitor's address; as many connections as the checks open at once.
PROXY_CONF = '''daemon off;
master_process on;
worker_processes 1;
user %(user)s %(user)s;
pid %(work)s/proxy.pid;
error_log %(work)s/proxy-error.log warn;
events { worker_connections 1024; }
http {
    access_log off;
    client_body_temp_path %(work)s/nginx-body;
    proxy_temp_path %(work)s/nginx-proxy;
    fastcgi_temp_path %(work)s/nginx-fastcgi;
    uwsgi_temp_path %(work)s/nginx-uwsgi;
    scgi_temp_path %(work)s/nginx-scgi;
    server {
        listen 127.0.0.1:%(port)d ssl;
        ssl_certificate %(cert)s;
        ssl_certificate_key %(key)s;
        location / {
            proxy_pass http://127.0.0.1:%(backend)d;
            proxy_read_timeout 120s;
            proxy_set_header Host $host;
            proxy_set_header X-Forwarded-For $proxy_add_x_forwarded_for;
            proxy_set_header X-Forwarded-Proto $scheme;
            proxy_set_header X-Forwarded-Host $host;
            proxy_set_header X-Forwarded-Port $server_port;
        }
    }
}
'''


class Browser:
    """A visitor's browser at an address: the cookies the site gave it."""

    def __init__(self, address):
        self.address = address
        self.cookies = {}
        self.set_lines = []

    def device_cookies(self):
        return {name: value for name, value in self.cookies.items() if name.startswith('member_device_')}

    def request(self, connection, page, fields=None, headers=None):
        """A request of the browser on connection, with its cookies and
        headers: (status, headers, body), or (0, {}, the error) where it
        fails; the cookies the answer sets go into the browser."""
        try:
            status, got_headers, text, lines = exchange(connection, page, fields, self.cookies, headers)
        except (OSError, http.client.HTTPException) as error:
            return 0, {}, repr(error)
        for line in lines:
            name, value = cookie_of(line)
            self.cookies[name] = value
            self.set_lines.append(line)
        return status, got_headers, text


class StrangersSite(Site):
    proxies = ('127.0.0.1',)
    # The server tells the pages that it stands behind the TLS proxy, so
    # that the cookies it sets through the proxy are Secure; no check here
    # sends a forwarded header of a visitor's past the proxy.
    behind_proxy = True

    def __init__(self, folder, mysql_port, work):
        Site.__init__(self, folder, mysql_port, work)
        self.hosting_workers = AT_ONCE

    def start_php(self, workers=AT_ONCE, options=()):
        # The sign-ups' mails go nowhere.
        sendmail = os.path.join(self.work, 'no-sendmail.sh')
        with open(sendmail, 'w') as f:
            f.write('#!/bin/sh\ncat > /dev/null\n')
        os.chmod(sendmail, 0o755)
        return Site.start_php(self, workers, tuple(options) + ('-d', 'sendmail_path=' + sendmail))

    # ---- Requests through the proxy ----------------------------------------------

    def start_proxy(self):
        work = os.path.join(self.work, 'proxy')
        os.makedirs(work)
        web_servers.open_to_server(work)
        cert, key = os.path.join(work, 'proxy.crt'), os.path.join(work, 'proxy.key')
        made = subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2', '-subj',
                               '/CN=127.0.0.1', '-keyout', key, '-out', cert], capture_output=True, text=True,
                              timeout=120)
        if made.returncode != 0:
            raise RuntimeError('openssl: ' + made.stderr)
        for name in ('body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'):
            os.makedirs(os.path.join(work, 'nginx-' + name))
        # A port picked free may be another's by the time the proxy binds
        # it (another entry's server picked it too): then another is picked.
        for attempt in range(5):
            self.proxy_port = process_groups.free_port()
            path = os.path.join(work, 'proxy.conf')
            with open(path, 'w') as f:
                f.write(PROXY_CONF % {'user': web_servers.SERVER_USER, 'work': work, 'port': self.proxy_port,
                                      'cert': cert, 'key': key, 'backend': self.port})
            console = open(os.path.join(work, 'proxy-console.log'), 'w')
            self.proxy = process_groups.start(['nginx', '-c', path, '-p', work + '/', '-e',
                                               os.path.join(work, 'proxy-error.log')], stdout=console, stderr=console)
            if process_groups.wait_port(self.proxy_port, 30, self.proxy, 'TLS proxy',
                                        [os.path.join(work, 'proxy-error.log')]):
                return
            process_groups.end(self.proxy)
            taken = process_groups.taken_note(self.proxy_port)
            if not taken or attempt == 4:
                raise RuntimeError('the TLS proxy did not start' + taken)

    def tls(self):
        """The TLS settings of every request through the proxy, made once:
        each new one reads the system's certificates, holding Python's lock
        from the other connections meanwhile."""
        if getattr(self, 'tls_context', None) is None:
            self.tls_context = ssl.create_default_context()
            self.tls_context.check_hostname = False
            self.tls_context.verify_mode = ssl.CERT_NONE
        return self.tls_context

    def https(self, page, browser, fields=None, headers=None):
        """A request of browser through the proxy: (status, headers, body);
        the cookies the answer sets go into the browser."""
        connection = http.client.HTTPSConnection('127.0.0.1', self.proxy_port, timeout=120, context=self.tls())
        sent = dict(headers or {})
        sent['X-Forwarded-For'] = browser.address
        return browser.request(connection, page, fields, sent)

    def from_address(self, port, page, browser, fields=None, headers=None):
        """A request of browser straight to the server at port, from the
        browser's own address of the loopback (127.x.y.z): (status,
        headers, body)."""
        connection = http.client.HTTPConnection('127.0.0.1', port, timeout=120, source_address=(browser.address, 0))
        return browser.request(connection, page, fields, headers)

    def token(self, page, browser):
        _, _, body = self.https(page, browser)
        found = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
        return found.group(1) if found else ''

    # ---- The doors ----------------------------------------------------------------

    # Each page a password opens: its kind, the account and its password.
    DOORS = {
        'the login form on a flat file': ('form', 'a/login.php', 'alice', 'alicepass'),
        'the login form on MySQL': ('form', 'a/mlogin.php', 'bob', 'bobmysql'),
        'the administration page': ('admin', 'a/loginadmin.php', '', 'adminpass'),
        'the one-password form': ('single', 'a/single.php', '', 'lemonade'),
        'the one-password page over HTTP': ('basic', 'a/basic.php', 'user', 'lemonade'),
    }

    def knock(self, door, browser, password, account=None):
        """browser's guess of password at door: 'in', 'wrong', 'refused' (too
        many failed logins), 'failed' (the store cannot be reached) or the
        answer's status and start."""
        kind, page, default, _ = door
        account = default if account is None else account
        if kind == 'basic':
            pair = base64.b64encode(('%s:%s' % (account, password)).encode()).decode()
            status, headers, body = self.https(page, browser, headers={'Authorization': 'Basic ' + pair})
            if status == 200 and 'MEMBERS ONLY' in body:
                return 'in'
            if status == 401:
                return 'wrong'
        else:
            token = self.token(page, browser)
            fields = {'form': [('form_name', 'loginform'), ('username', account), ('password', password)],
                      'admin': [('action', 'login'), ('admin_password', password)],
                      'single': [('form_name', 'pagepassword'), ('password', password)]}[kind]
            status, headers, body = self.https(page, browser, fields + [('csrf_token', token)])
            location = headers.get('location', '')
            if kind == 'form' and status == 302:
                return 'in' if location.endswith('guarded.php') else 'wrong'
            if kind != 'form' and status == 302:
                return 'in'
            if status == 200 and ('The password is not right.' in body or 'The specified password is invalid!' in body):
                return 'wrong'
        if status == 429 and 'Too many failed logins' in body:
            return 'refused'
        if status == 500 and REFUSED in body:
            return 'failed'
        return '%s %s' % (status, body[:80])

    def at_once(self, guesses):
        """guesses (callables) run together from as many connections; their
        answers in order."""
        answers = [None] * len(guesses)
        barrier = threading.Barrier(len(guesses))

        def run(i):
            try:
                barrier.wait(60)
                answers[i] = guesses[i]()
            except Exception as error:  # a failed request is an answer too
                answers[i] = repr(error)
        threads = [threading.Thread(target=run, args=(i,)) for i in range(len(guesses))]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        return answers

    def counted(self, answers):
        return {outcome: answers.count(outcome) for outcome in sorted(set(answers))}

    # ---- Known browsers ---------------------------------------------------------------

    def known_browsers(self):
        """At each door: a browser logs in with the right password and
        gets a device cookie (secure behind TLS, hidden from scripts); then
        100 wrong guesses from 20 addresses, 20 at once, are judged no more
        often than before (5) and the others refused; the browser that
        logged in before is logged in; one that did not is refused, as is one
        with a forged cookie; a thief's 32 guesses at once with the stolen
        cookie are judged 5 times at most."""
        for label, door in self.DOORS.items():
            owner = Browser('198.51.100.7')
            first = self.knock(door, owner, door[3])
            cookies = owner.device_cookies()
            lines = [line for line in owner.set_lines if line.startswith('member_device_')]
            self.check('%s: a browser that logs in gets a device cookie, secure and hidden from scripts' % label,
                       first == 'in' and len(cookies) == 1 and lines
                       and all(re.search(r';\s*secure', line, re.I) and re.search(r';\s*httponly', line, re.I)
                               for line in lines), '%s %r' % (first, lines))
            answers = []
            for round_ in range(5):
                strangers = [Browser('203.0.113.%d' % (i + 1)) for i in range(20)]
                answers += self.at_once([lambda b=b, r=round_: self.knock(door, b, 'wrong%d-%s' % (r, b.address))
                                         for b in strangers])
            counts = self.counted(answers)
            self.check('%s: of 100 wrong guesses from 20 addresses at most %d are judged, the others refused'
                       % (label, LIMIT), 1 <= counts.get('wrong', 0) <= LIMIT
                       and counts.get('wrong', 0) + counts.get('refused', 0) == 100, self.said(counts))
            # A new visit of the same browser: its session ended, its
            # device cookie kept.
            owner.address = '198.51.100.8'
            owner.cookies = owner.device_cookies()
            again = self.knock(door, owner, door[3])
            self.check('%s: then the right password from the browser that logged in before logs in' % label,
                       again == 'in', again)
            stranger = self.knock(door, Browser('198.51.100.9'), door[3])
            forged = Browser('198.51.100.9')
            for name, value in owner.device_cookies().items():
                forged.cookies[name] = value[:-8] + ('0' * 8 if not value.endswith('0' * 8) else '1' * 8)
            forged_answer = self.knock(door, forged, door[3])
            self.check('%s: the right password from a browser that never logged in, or with a forged cookie, is '
                       'refused' % label, stranger == 'refused' and forged_answer == 'refused',
                       '%s %s' % (stranger, forged_answer))
            thieves = []
            for i in range(AT_ONCE):
                thief = Browser('192.0.2.%d' % (100 + i % 4))
                thief.cookies.update(owner.device_cookies())
                thieves.append(thief)
            answers = self.at_once([lambda t=t, i=i: self.knock(door, t, 'stolen%d' % i) for i, t in enumerate(thieves)])
            counts = self.counted(answers)
            self.check('%s: %d guesses at once with a stolen cookie are judged at most %d times' % (label, AT_ONCE, LIMIT),
                       1 <= counts.get('wrong', 0) <= LIMIT and counts.get('wrong', 0) + counts.get('refused', 0) == AT_ONCE,
                       self.said(counts))
        # Every counter lapses.
        self.pass_window(1000)

    # ---- Many members behind one address ---------------------------------------

    def burst_of_members(self):
        """13 members, each of whom logged in from a browser of his own
        before, get 5 wrong guesses each, all 65 at once from one address:
        no more are judged than the address's limit (20), so that at most 4
        members have their 5; every member then logs in from his browser at
        that address, and from a new browser elsewhere all but at most 4."""
        door = self.DOORS['the login form on a flat file']
        members = ['crowd%d' % i for i in range(13)]
        known = {}
        first = {}
        for name in members:
            known[name] = Browser('198.51.100.20')
            first[name] = self.knock(door, known[name], 'crowdpass', name)
            known[name].cookies = known[name].device_cookies()
        guesses = [lambda n=n, k=k: self.knock(door, Browser('192.0.2.13'), 'wrong%d' % k, n)
                   for n in members for k in range(5)]
        counts = self.counted(self.at_once(guesses))
        self.check('of 13 members x 5 wrong guesses at once from one address at most %d are judged, the others '
                   'refused' % (4 * LIMIT), 1 <= counts.get('wrong', 0) <= 4 * LIMIT
                   and counts.get('wrong', 0) + counts.get('refused', 0) == 65, repr(counts))
        answers = {}
        self.check('the 13 members logged in before, each from a browser of his own', set(first.values()) == {'in'},
                   repr(first))
        for name in members:
            known[name].address = '192.0.2.13'
            answers[name] = self.knock(door, known[name], 'crowdpass', name)
        self.check('then each of the 13 members logs in from his own browser, also at that address',
                   set(answers.values()) == {'in'}, repr(answers))
        answers = {name: self.knock(door, Browser('198.51.100.21'), 'crowdpass', name) for name in members}
        refused = [name for name, answer in answers.items() if answer == 'refused']
        self.check('and from a new browser elsewhere all but at most 4 of them', len(refused) <= 4
                   and all(answers[name] == 'in' for name in members if name not in refused), repr(answers))
        newcomer = self.knock(door, Browser('192.0.2.13'), 'crowdpass', members[0])
        self.check('while a new browser at that address is refused', newcomer == 'refused', newcomer)
        self.pass_window(1000)

    # ---- Right passwords at once ----------------------------------------------------

    def right_at_once(self):
        """8 right passwords of one member at once, from 8 browsers at one
        address: each logged in, at every door."""
        for label, door in self.DOORS.items():
            answers = self.at_once([lambda: self.knock(door, Browser('198.51.100.30'), door[3]) for _ in range(8)])
            self.check('%s: 8 right passwords at once are each logged in' % label, answers == ['in'] * 8,
                       repr(self.counted(answers)))

    # ---- A store another account holds ------------------------------------------------

    def held_stores(self):
        """Another account of the database server that may change the
        members' table locks it during 5 logins sent at once: each is refused unjudged (in
        a few seconds, not held), and the right password then logs in. A
        member file another account locks (where the owner left it readable
        to every account) refuses none of 5 logins."""
        door = self.DOORS['the login form on MySQL']
        holder = process_groups.start(['mariadb', '--no-defaults', '-h', '127.0.0.1', '-P', str(self.mysql_port),
                                       '-uowner', '-powner-secret', '-B', '-N', 'membersdb', '-e',
                                       'LOCK TABLES members WRITE; SELECT SLEEP(600);'],
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        try:
            while holder.poll() is None and sql(self.socket, "SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                            "WHERE INFO LIKE 'SELECT SLEEP(600)%'") != [['1']]:
                time.sleep(0.05)
            # At once: each waits for the lock as long as it would alone.
            started = time.monotonic()
            answers = self.at_once([lambda: self.knock(door, Browser('198.51.100.40'), door[3]) for _ in range(5)])
            took = time.monotonic() - started
            holding = holder.poll() is None
        finally:
            # The server keeps a connection's locks until it sees it end.
            for row in sql(self.socket, "SELECT ID FROM information_schema.PROCESSLIST WHERE USER = 'owner'") or []:
                sql(self.socket, 'KILL %s' % row[0])
            process_groups.end(holder)
        after = self.knock(door, Browser('198.51.100.40'), door[3])
        self.check('while another database account locks the members\' table, 5 logins at once are refused unjudged, '
                   'each in seconds; then the right password logs in', holding and answers == ['failed'] * 5
                   and took < 8 and after == 'in', '%r %r %.1f %s' % (holding, answers, took, after))
        self.check('the server log names the lock', 'Lock wait timeout exceeded' in self.server_log(),
                   self.server_log()[-600:])

        door = self.DOORS['the login form on a flat file']
        mode = os.stat(self.member_file).st_mode & 0o777
        os.chmod(self.member_file, 0o664)
        holder = process_groups.hold_lock(OTHER, self.member_file)
        try:
            answers = [self.knock(door, Browser('198.51.100.41'), door[3]) for _ in range(5)]
            holding = holder.poll() is None
        finally:
            process_groups.end(holder)
            os.chmod(self.member_file, mode)
        self.check('while the second account locks the member file, 5 logins are each logged in', holding
                   and answers == ['in'] * 5, '%r %r' % (holding, answers))

    # ---- Sign-ups in flight -------------------------------------------------------------

    def join(self, browser, name):
        token = self.token('a/join.php', browser)
        status, headers, body = self.https('a/join.php', browser, [
            ('form_name', 'signupform'), ('fullname', 'New Member'), ('username', name), ('password', 'newpass1'),
            ('confirmpassword', 'newpass1'), ('email', name + '@example.com'), ('csrf_token', token)])
        if status == 302 and headers.get('location', '').endswith('guarded.php'):
            return 'kept'
        if status == 429 and 'Too many sign-ups from your address' in body:
            return 'limited'
        # As many changes of the member file under way as may be: the
        # visitor is to send it again.
        if status == 503 and 'The member database is busy' in body and headers.get('retry-after', '').isdigit():
            return 'busy'
        return '%s %s' % (status, body[:80])

    def logins_during(self, signups, label):
        """12 members log in, 3 times each, while signups (callables) are
        sent, 60 in flight at any time until the logins are done; the
        sign-ups' answers."""
        door = self.DOORS['the login form on a flat file']
        answers = []
        lock = threading.Lock()
        queue = list(signups)

        def sender():
            while True:
                with lock:
                    if not queue:
                        return
                    job = queue.pop(0)
                answer = job()
                with lock:
                    answers.append(answer)
        senders = [threading.Thread(target=sender) for _ in range(60)]
        for thread in senders:
            thread.start()
        logins = []
        try:
            for round_ in range(3):
                logins += self.at_once([lambda i=i: self.knock(door, Browser('198.51.100.%d' % (50 + i)),
                                                               'crowdpass', 'big%d' % (i * 700))
                                        for i in range(12)])
        finally:
            for thread in senders:
                thread.join()
        self.check('%s: every right login of 12 members, 3 times each, is answered and accepted' % label,
                   logins == ['in'] * 36, repr(self.counted(logins)))
        return answers

    def signups_in_flight(self):
        """A member file of 10,000 members (1 MB); 60 sign-ups in flight
        from one address while members log in: at most 10 are kept, the
        others refused at once, as too many or as busy, and sent again one
        by one they make the address's 10; then from 60 addresses, one each:
        each is kept or answered busy, and each sent again then is kept. The
        member file is then whole, sealed, and still the owner's."""
        digest = self.hash('crowdpass')
        with open(self.member_file, 'w', newline='') as f:
            f.write('<?php http_response_code(404); __halt_compiler();\r\n')
            for i in range(10000):
                f.write('big%d|%s|big%d@example.com|Big Member %d|1|NA\r\n' % (i, digest, i, i))
        size = os.path.getsize(self.member_file)
        one = self.logins_during([lambda i=i: self.join(Browser('192.0.2.60'), 'one%d' % i) for i in range(120)],
                                 'with 60 sign-ups in flight from one address')
        counts = self.counted(one)
        again = []
        while len(again) < 20 and (not again or again[-1] != 'limited'):
            again.append(self.join(Browser('192.0.2.60'), 'one%d' % (120 + len(again))))
        # (A sign-up answered busy after its wait for the changes ahead of
        # it stays counted.)
        kept = counts.get('kept', 0) + again.count('kept')
        self.check('of those sign-ups at most 10 are kept and the others refused as too many from the address or as '
                   'busy; sent one by one, the address makes its 10',
                   1 <= counts.get('kept', 0) <= 10 and sum(counts.get(k, 0) for k in ('kept', 'limited', 'busy')) == len(one)
                   and 10 - counts.get('busy', 0) <= kept <= 10 and again[-1] == 'limited'
                   and set(again) <= {'kept', 'limited'}, '%r %r' % (counts, again))
        many = self.logins_during([lambda i=i: self.join(Browser('10.8.%d.%d' % (i // 200, i % 200 + 1)), 'many%d' % i)
                                   for i in range(60)], 'with 60 sign-ups in flight from 60 addresses')
        counts = self.counted(many)
        stored = set(line.split('|')[0] for line in member_lines(self.member_file))
        again = [self.join(Browser('10.8.%d.%d' % (i // 200, i % 200 + 1)), 'many%d' % i)
                 for i in range(60) if 'many%d' % i not in stored]
        self.check('of those sign-ups from 60 addresses each is kept or answered busy, and each sent again then is kept',
                   counts.get('kept', 0) >= 1 and counts.get('kept', 0) + counts.get('busy', 0) == 60
                   and again == ['kept'] * counts.get('busy', 0), '%r %r' % (counts, again))
        lines = member_lines(self.member_file)
        records = [line.split('|') for line in lines if line.count('|') >= 5]
        names = set(r[0] for r in records)
        self.check('the member file of %d bytes then holds the 10,000 members and the %d new ones, each once'
                   % (size, 60 + kept), len(records) == 10060 + kept and len(names) == 10060 + kept and 'big9999' in names
                   and all('many%d' % i in names for i in range(60)), '%d records' % len(records))
        self.owners_file_check('after the sign-ups')

    # ---- The layout -------------------------------------------------------------------

    def owners_file_check(self, when):
        owner = os.stat(self.folder)
        info = os.stat(self.member_file)
        read = subprocess.run(['setpriv', '--reuid=%d' % owner.st_uid, '--regid=%d' % owner.st_gid, '--clear-groups',
                               'cat', self.member_file], capture_output=True, text=True)
        self.check('%s the member file is still the owner\'s, mode 660 with the web server\'s group, and he reads it'
                   % when, info.st_uid == owner.st_uid and info.st_mode & 0o777 == 0o660
                   and info.st_gid == pwd.getpwnam(web_servers.SERVER_USER).pw_gid and read.returncode == 0
                   and '|' in read.stdout, '%r %s' % (info, read.stderr))

    def layout(self):
        """The folder of site a's pages is not the web server's to write:
        the PHP of another site that the server runs as the same user
        cannot put server rules there; it can put them into the folder of
        its own, where the next login removes them. Nothing of that folder
        is served. Site b's member file, beside its pages as an earlier
        version kept it, moved into its folder of its own at its first login,
        after which its folder may be closed."""
        site = os.path.join(self.folder, 'a')
        self.check('the folder of site a\'s pages is not writable for the web server',
                   os.stat(site).st_mode & 0o022 == 0 and os.stat(site).st_uid != pwd.getpwnam(web_servers.SERVER_USER).pw_uid,
                   '%o' % os.stat(site).st_mode)
        planter = os.path.join(self.folder, 'b', 'plant.php')
        with open(planter, 'w') as f:
            f.write('<?php\nforeach (array(%r, %r) as $path)\n{\n   echo $path, " ", @file_put_contents($path, '
                    '"php_flag engine off\\n") === false ? "refused" : "written", "\\n";\n}\n'
                    % (os.path.join(site, '.htaccess'), os.path.join(self.members_folder, '.htaccess')))
        status, _, body, _ = self.request('b/plant.php')
        self.check('the PHP of another site cannot put server rules into the folder of site a\'s pages', status == 200
                   and 'a/.htaccess refused' in body.replace(self.folder + '/', '') and not os.path.exists(
                       os.path.join(site, '.htaccess')), body)
        planted = os.path.join(self.members_folder, '.htaccess')
        self.knock(self.DOORS['the login form on a flat file'], Browser('198.51.100.60'), 'alicepass')
        self.check('server rules it put into the folder of its own are removed at the next login, and the log says so',
                   not os.path.exists(planted) and 'removed %s, server rules' % planted in self.server_log(),
                   self.server_log()[-600:])
        os.unlink(planter)
        shown = []
        for root, folders, files in os.walk(self.members_folder):
            for name in [''] + files:
                path = os.path.relpath(os.path.join(root, name), self.folder) + ('/' if not name else '')
                for status, _, body, _ in (self.request(path), self.request(path.replace('/.', '/%2e'))):
                    if status == 200 and body.strip():
                        shown.append('%s %d %s' % (path, status, body[:60]))
        self.check('nothing of the folder of its own is served: the member file, the counters, the secret, the lock',
                   not shown and os.path.isfile(os.path.join(self.members_folder, '.usersdb.php.logins', 'secret.php')),
                   repr(shown[:5]))
        b = os.path.join(self.folder, 'b')
        moved = os.path.join(b, MEMBER_FOLDER, 'usersdb.php')
        self.check('site b\'s member file, beside its pages, moved into the folder of its own', os.path.isfile(moved)
                   and not os.path.exists(os.path.join(b, 'usersdb.php')), repr(os.listdir(b)))
        os.chmod(b, 0o755)
        os.chown(b, os.stat(self.folder).st_uid, os.stat(self.folder).st_gid)
        status, cookies = self.login('b/login.php', 'alice', 'alicebee')
        shown = self.request('b/guarded.php', cookies=cookies)
        self.check('its folder closed to the web server, site b\'s member logs in', status == 302 and shown[0] == 200
                   and 'MEMBERS ONLY' in shown[2], '%s %s' % (status, shown[0]))

    # ---- Running --------------------------------------------------------------------

    def server_log(self):
        return open(self.error_log).read() if os.path.exists(self.error_log) else ''

    def said(self, counts):
        """The answers counted, and what the pages wrote to the error log
        last (why a count was not had, where a guard let more through)."""
        return '%r; the error log ends: %s' % (counts, self.server_log()[-1200:])

    def add_members(self):
        digest = self.hash('crowdpass')
        with open(self.member_file, 'a', newline='') as f:
            for i in range(13):
                f.write('crowd%d|%s|crowd%d@example.com|Crowd %d|1|NA\r\n' % (i, digest, i, i))

    def run(self):
        self.serve(self.strangers_checks)

    def strangers_checks(self):
        if self.kind == 'php':
            raise RuntimeError('run this on a hosting server: php -S sees every visitor at one address')
        self.start_proxy()
        try:
            # Site b's first login moves its member file.
            self.login('b/login.php', 'alice', 'alicebee')
            self.request('a/loginadmin.php')
            self.add_members()
            self.known_browsers()
            self.burst_of_members()
            self.right_at_once()
            self.held_stores()
            self.layout()
            self.signups_in_flight()
        finally:
            self.check('the TLS proxy is ended with its process group', process_groups.end(self.proxy))
        self.server_log_check(self.servers)


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    return run_in_work_folder('membership-strangers-', lambda work: StrangersSite(folder, port, work).run())


if __name__ == '__main__':
    sys.exit(main())
