#!/usr/bin/python3
"""What the failed-login counts cost honest visitors when a stranger has
many addresses, on the members' sites that membership_guards_site.py serves
(see MembershipGuardsTestSite.h), as hosting runs them: PHP under a
memory_limit of 16 MB, reached straight (each visitor at an address of the
loopback of its own) and behind nginx ending TLS (each visitor at the
address X-Forwarded-For names, an IPv6 block's), all on loopback.

- 200,000 guessed names and as many addresses counted, and the single file
  of counts of an earlier version holding 200,000 counts (bigger than the
  memory limit) left where it was: the files of counts stay within their
  room, and the earlier file goes unread at the first login.
- For 20 seconds, a crowd of guesses in flight (60 on 15 cores, four a
  core on fewer; see honest_bounds.py), each on a new name from a new
  address (on the flat file's login and on MySQL's, whose table holds as
  many counts as its shards have room for), beside members logging in from
  browsers that logged in before and from new ones, straight and through
  the proxy: every honest login is accepted, each within the bound of
  honest requests (3 seconds, or four times the slowest of the same logins
  without the crowd, measured first). Then the counts are still within
  their room, and members log in as before.
- Five workers killed while each held a place for a guess on a member,
  before its verdict: the member's new browsers then log in, at once.
- Guesses on a member sent at once (wrong, empty and missing passwords,
  then an array for the password and variants of his name), before the
  load: his count is marked as a member's. Half of the load's guesses are
  cheap ones (an empty password, which costs no hash); after it, cheap
  guesses on new names from new addresses whose counts the store's secret
  puts into the shard of his count (chosen with that secret, which the
  test reads as the server's user: no stranger has it) go on until that
  shard has turned over, on the flat file and on MySQL: the member's count
  is still marked, and his next guesses are refused.

    membership_counts_site.py FOLDER MYSQL_PORT MODULE

MODULE: the membership module as a page holds it (a PHP file). Run with
BRISEL_WEB_SERVER naming a hosting server of web_servers.py. Prints
"OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at the end.
"""
import glob
import hashlib
import http.client
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_site import run_in_work_folder  # noqa: E402
from membership_strangers_site import Browser, StrangersSite  # noqa: E402
from processor_site import sql  # noqa: E402
import honest_bounds  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402

# The guesses in flight, at most (honest_bounds.crowd), and for how long:
# a guess takes a few counts' files from planted room, and every other
# second on 15 cores turns a file's counts over.
IN_FLIGHT = 60
LOAD_SECONDS = 20
# The members' logins without the crowd, by which those beside it are
# bounded.
QUIET_SECONDS = 5
BOUND = honest_bounds.PROMPT
GUESSED = 200000
# The names planted by one change of the counts.
PLANTED = 50000
# What a file of counts may hold of counts that protect no member, and its
# size with them (the module's MemberCountRoom(), and well above its bytes).
ROOM = 128
SHARD_BYTES = 20000
MEMBERS = ['load%d' % i for i in range(12)]
# The member whose count strangers try to unmark, and his password.
MARKED, MARKED_PASSWORD = 'vera', 'verapass'
# The cheap guesses after the load that the shard of his count takes: how
# many there are for each store (each adds two counts there, the shard's
# room is 128), how many are in flight, and how long they may take at most.
AIMED = 256
AIMED_IN_FLIGHT = 16
TURNOVER_SECONDS = 120
LOGIN = 'a/login.php'
MYSQL_LOGIN = 'a/mlogin.php'
LOGINS_FOLDER = '.usersdb.php.logins'


class CountsSite(StrangersSite):
    def __init__(self, folder, mysql_port, work, module):
        StrangersSite.__init__(self, folder, mysql_port, work)
        self.module = module
        self.in_flight = honest_bounds.crowd(IN_FLIGHT, 8)
        # The guesses in flight and the members' logins each have a worker.
        self.hosting_workers = self.in_flight + 12
        # A guess judged wrong holds its worker for the wait the pages are
        # published with, as strangers' guesses hold a site's workers.
        self.wrong_wait_ms = None

    def start_php(self, workers=None, options=()):
        return StrangersSite.start_php(self, workers or self.hosting_workers,
                                       tuple(options) + ('-d', 'memory_limit=16M'))

    # ---- Requests, straight or through the proxy ------------------------------------

    def https(self, page, browser, fields=None, headers=None):
        """A request of browser: through the proxy, or (an address of the
        loopback, "127.") straight from that address."""
        if not browser.address.startswith('127.'):
            return StrangersSite.https(self, page, browser, fields, headers)
        return self.from_address(self.port, page, browser, fields, headers)

    def kept_alive(self, kept, page, browser, fields):
        """A post of browser through the proxy on the connection kept in
        kept (a stranger sends one guess after the other on it, as a client
        that keeps its connection does): (status, headers, body)."""
        for attempt in range(2):
            if 'connection' not in kept:
                kept['connection'] = http.client.HTTPSConnection('127.0.0.1', self.proxy_port, timeout=120,
                                                                 context=self.tls())
            try:
                kept['connection'].request('POST', '/' + page, body=urllib.parse.urlencode(fields), headers={
                    'X-Forwarded-For': browser.address, 'Content-Type': 'application/x-www-form-urlencoded',
                    'Cookie': '; '.join('%s=%s' % pair for pair in browser.cookies.items())})
                response = kept['connection'].getresponse()
                text = response.read().decode('utf-8', 'replace')
                return response.status, {k.lower(): v for k, v in response.getheaders()}, text
            except (OSError, http.client.HTTPException) as error:
                kept.pop('connection').close()
                if attempt == 1:
                    return 0, {}, repr(error)

    def login_timed(self, page, browser, account, password):
        """browser's login at page: (answer as knock gives it, seconds the
        post took)."""
        token = self.token(page, browser)
        started = time.monotonic()
        status, headers, body = self.https(page, browser, [('form_name', 'loginform'), ('username', account),
                                                           ('password', password), ('csrf_token', token)])
        took = time.monotonic() - started
        if status == 302:
            return ('in' if headers.get('location', '').endswith('guarded.php') else 'wrong'), took
        if status == 429 and 'Too many failed logins' in body:
            return 'refused', took
        return '%s %s' % (status, body[:80]), took

    # ---- The counts on disk -------------------------------------------------------------

    def logins_folder(self):
        return os.path.join(self.members_folder, LOGINS_FOLDER)

    def shards(self):
        """What the files of counts hold: (bytes in all, the most counts
        that protect no member of one file, files)."""
        total, most, files = 0, 0, 0
        for path in glob.glob(os.path.join(self.logins_folder(), 'counts', '*.php')):
            with open(path, encoding='utf-8') as f:
                text = f.read()
            total += len(text.encode())
            files += 1
            entries = json.loads(text.split('\n', 1)[1]) if '\n' in text else {}
            most = max(most, sum(1 for e in entries.values() if 'member' not in e and 'places' not in e))
        return total, most, files

    def table_shards(self):
        """The most counts that protect no member of one shard of the MySQL
        store's counts table, and its rows."""
        rows = sql(self.socket, "SELECT SUBSTR(name, 1, 3), SUM(failures > 0) FROM membersdb.members_logins WHERE name "
                                "LIKE 'k%' GROUP BY SUBSTR(name, 1, 3)") or []
        total = sql(self.socket, 'SELECT COUNT(*) FROM membersdb.members_logins')
        return max([int(r[1]) for r in rows] or [0]), int(total[0][0]) if total else 0

    def table_shards_over(self):
        """How many shards of the MySQL store's counts table that took a
        new count since they were filled hold more counts that protect no
        member than their room."""
        rows = sql(self.socket, "SELECT SUBSTR(name, 1, 3), SUM(failures > 0), MAX(last) FROM membersdb.members_logins "
                                "WHERE name LIKE 'k%' GROUP BY SUBSTR(name, 1, 3)") or []
        return sum(1 for r in rows if int(r[1]) > ROOM and int(r[2]) > self.filled_at)

    def as_server(self, script, *args):
        """Runs the PHP script as the web server's user (the PHP of the
        server, from the command line), in the folder of site a's pages."""
        return subprocess.run(['setpriv', '--reuid=' + web_servers.SERVER_USER, '--regid=' + web_servers.SERVER_USER,
                               '--clear-groups', 'php', '-d', 'memory_limit=-1', '-d', 'display_errors=1',
                               '-d', 'error_log=' + self.error_log, script] + list(args),
                              capture_output=True, text=True, cwd=os.path.join(self.folder, 'a'), timeout=600)

    def store_code(self, page=LOGIN):
        """The store of site a's login on the flat file (or of page), as its
        page names it."""
        with open(os.path.join(self.folder, page), encoding='utf-8') as f:
            found = re.search(r"\$member_store = (array\('type' => '(?:file|mysql)'.*?\));\r?\n", f.read())
        return found.group(1)

    # ---- Planted counts ------------------------------------------------------------------

    def plant(self):
        """200,000 guessed names and addresses counted through the module (in
        changes of 100,000 counts at once: each change writes every file of
        counts, and in changes of 20,000 the writes took most of a minute);
        the MySQL store's counts table with
        more counts in each shard than it has room for; the single file of
        counts of an earlier version with 200,000 counts."""
        planter = os.path.join(self.work, 'plant-counts.php')
        with open(planter, 'w') as f:
            f.write('<?php\nrequire %s;\n$s = %s;\n$now = MemberNow();\n'
                    'for ($batch = 0; $batch < %d; $batch++)\n{\n   $keys = array();\n'
                    '   for ($i = 0; $i < %d; $i++)\n   {\n'
                    '      $name = \'guessed\' . ($batch * %d + $i);\n'
                    '      $_SERVER[\'REMOTE_ADDR\'] = \'2001:db8:ffff::\' . dechex($batch * %d + $i);\n'
                    '      foreach (MemberLoginKeys(\'member\', $name) as $key)\n      {\n         $keys[] = $key;\n      }\n   }\n'
                    '   $ok = MemberCounters($s, $keys, function ($entries) use ($keys, $now) {\n'
                    '      return array_fill_keys($keys, array(\'failures\' => 1, \'last\' => $now));\n   });\n'
                    '   if (!$ok) { echo "refused\\n"; exit(1); }\n}\necho "planted\\n";\n'
                    % (json.dumps(self.module), self.store_code(), GUESSED // PLANTED, PLANTED, PLANTED, PLANTED))
        started = time.monotonic()
        planted = self.as_server(planter)
        took = time.monotonic() - started
        total, most, files = self.shards()
        self.check('%d guessed names from as many addresses counted: the files of counts hold at most %d counts that '
                   'protect no member each, %d bytes in all' % (GUESSED, ROOM, total),
                   planted.returncode == 0 and planted.stdout.strip() == 'planted' and files == 256 and most == ROOM
                   and total < 256 * SHARD_BYTES,
                   '%s %s %d files, %d most, %.1f s' % (planted.stdout[-300:], planted.stderr[-300:], files, most, took))
        # The MySQL store's table: every shard over its room.
        self.request(MYSQL_LOGIN)
        self.filled_at = int(time.time())
        filled = sql(self.socket, "INSERT INTO membersdb.members_logins (name, failures, last) SELECT CONCAT('k', "
                                  "LPAD(LOWER(HEX(seq MOD 256)), 2, '0'), LPAD(LOWER(HEX(seq)), 61, '0')), 1, UNIX_TIMESTAMP() "
                                  "- 600 + seq MOD 300 FROM membersdb.seq_0_to_%d" % (256 * (ROOM + 12) - 1))
        most, rows = self.table_shards()
        self.check('the MySQL store\'s counts table holds more counts that protect no member than each of its shards has '
                   'room for', filled is not None and most == ROOM + 12, '%r %d %d' % (filled, most, rows))
        now = int(time.time())
        # The file of an earlier version, left where it kept it, PHP's own.
        earlier = os.path.join(self.logins_folder(), 'counters.php')
        with open(earlier, 'w') as f:
            f.write('<?php http_response_code(404); __halt_compiler();\r\n{')
            f.write(','.join('"%064x":{"failures":1,"last":%d}' % (i * 7919 + 1, now - 3000) for i in range(GUESSED)))
            f.write('}')
        server = pwd.getpwnam(web_servers.SERVER_USER)
        os.chown(earlier, server.pw_uid, server.pw_gid)
        os.chmod(earlier, 0o600)
        self.earlier_size = os.path.getsize(earlier)

    # ---- The load -------------------------------------------------------------------------

    def add_members(self):
        digest = self.hash('loadpass')
        with open(self.member_file, 'a', newline='') as f:
            for name in MEMBERS:
                f.write('%s|%s|%s@example.com|Load %s|1|NA\r\n' % (name, digest, name, name))
            f.write('%s|%s|%s@example.com|Vera|1|NA\r\n' % (MARKED, self.hash(MARKED_PASSWORD), MARKED))
        # What the server answers without the module (see load_checks).
        with open(os.path.join(self.folder, 'a', 'static.html'), 'w') as f:
            f.write('<!DOCTYPE html><title>Static</title><p>STATIC</p>\n')
        os.chmod(os.path.join(self.folder, 'a', 'static.html'), 0o644)
        honest_bounds.reference_page(os.path.join(self.folder, 'a', 'reference.php'), self.member_file)
        sql(self.socket, 'INSERT INTO membersdb.members VALUES ' + ', '.join(
            "('%s', '%s', '%s@example.com', 'Load', 1, 'NA')" % (name, digest, name) for name in MEMBERS)
            + ", ('%s', '%s', '%s@example.com', 'Vera', 1, 'NA')" % (MARKED, self.hash(MARKED_PASSWORD), MARKED))

    def known_browsers(self):
        """Each member's browser on each route and login, logged in once: it
        holds its device cookie."""
        browsers = {}
        answers = []
        times = []
        for i, name in enumerate(MEMBERS):
            for page in (LOGIN, MYSQL_LOGIN):
                for route, address in (('straight', '127.3.%d.%d' % (i, 1 if page == LOGIN else 2)),
                                       ('proxy', '2001:db8:1:%x::%d' % (i, 1 if page == LOGIN else 2))):
                    browser = Browser(address)
                    answer, took = self.login_timed(page, browser, name, 'loadpass')
                    answers.append(answer)
                    times.append(took)
                    browser.cookies = browser.device_cookies()
                    browsers[(name, page, route)] = browser
        times.sort()
        self.check('the members\' browsers log in once on both logins, straight and through the proxy, and keep their '
                   'device cookies (%d logins, median %.2f s)' % (len(times), times[len(times) // 2]),
                   answers == ['in'] * len(answers)
                   and all(len(b.cookies) == 1 for b in browsers.values()), repr(self.counted(answers)))
        return browsers

    def load(self, browsers, in_flight, seconds, references=False):
        """in_flight guesses in flight for seconds, each on a new name from a
        new address, beside the members' logins; the members' answers and
        times, and the strangers' answers. With references, as many threads
        as log in fetch the reference page for the same members the same
        ways in, as often, beside them (see load_checks)."""
        deadline = time.monotonic() + seconds
        lock = threading.Lock()
        strangers = []
        members = []
        addresses = iter(range(1, 10 ** 7))

        def stranger(number):
            # A third of them on MySQL's login; half straight, half
            # through the proxy, each with a session of its own.
            page = MYSQL_LOGIN if number % 3 == 2 else LOGIN
            straight = number % 2 == 0
            sessions = {}
            while time.monotonic() < deadline:
                with lock:
                    n = next(addresses)
                if straight:
                    browser = Browser('127.%d.%d.%d' % (100 + n // 62500, n // 250 % 250, n % 250 + 1))
                else:
                    browser = Browser('2001:db8:%x:%x::%x' % (number, n // 65536, n % 65536))
                # The session and token of the stranger's first page.
                if not sessions:
                    first = Browser(browser.address)
                    sessions['token'] = self.token(page, first)
                    sessions['cookies'] = dict(first.cookies)
                browser.cookies = dict(sessions['cookies'])
                # Half of them cheap: an empty password costs no hash.
                fields = [('form_name', 'loginform'), ('username', 'stranger%d-%d' % (number, n)),
                          ('password', '' if number % 4 >= 2 else 'guess%d' % n), ('csrf_token', sessions['token'])]
                if straight:
                    status, headers, body = self.https(page, browser, fields)
                else:
                    status, headers, body = self.kept_alive(sessions, page, browser, fields)
                answer = 'wrong' if status == 302 and not headers.get('location', '').endswith('guarded.php') else \
                    'refused' if status == 429 else '%s %s' % (status, body[:60])
                with lock:
                    strangers.append(answer)
            if 'connection' in sessions:
                sessions['connection'].close()

        def member(number):
            # The members' logins: each thread one kind (a known browser or
            # a new one) on one route and one login.
            known = number & 1 == 0
            route = 'straight' if number >> 1 & 1 == 0 else 'proxy'
            page = MYSQL_LOGIN if number >> 2 & 1 else LOGIN
            turn = 0
            while time.monotonic() < deadline:
                name = MEMBERS[(number + turn) % len(MEMBERS)]
                turn += 1
                if known:
                    browser = browsers[(name, page, route)]
                    browser.cookies = browser.device_cookies()
                else:
                    with lock:
                        n = next(addresses)
                    browser = Browser('127.50.%d.%d' % (n // 250 % 250, n % 250 + 1) if route == 'straight'
                                      else '2001:db8:2::%x' % n)
                answer, took = self.login_timed(page, browser, name, 'loadpass')
                with lock:
                    members.append(('known' if known else 'new', route, page, answer, took))
                time.sleep(0.2)

        def static(number):
            # The server's static page beside them, straight and through
            # the proxy, as the members' logins come (see load_checks).
            turn = 0
            while time.monotonic() < deadline:
                turn += 1
                browser = Browser('127.51.%d.%d' % (number, turn % 250 + 1) if number == 0
                                  else '2001:db8:4::%x' % turn)
                started = time.monotonic()
                status, _, body = self.https('a/static.html', browser)
                took = time.monotonic() - started
                with lock:
                    self.static_times.append(('static' if status == 200 and 'STATIC' in body
                                              else '%s %s' % (status, body[:60]), took))
                time.sleep(0.2)

        def reference(number):
            # A login's own work without the module, for the members of
            # the logins, straight and through the proxy as they come.
            route = 'straight' if number >> 1 & 1 == 0 else 'proxy'
            turn = 0
            while time.monotonic() < deadline:
                name = MEMBERS[(number + turn) % len(MEMBERS)]
                turn += 1
                browser = Browser('127.52.%d.%d' % (number, turn % 250 + 1) if route == 'straight'
                                  else '2001:db8:5::%x' % (number * 65536 + turn))
                started = time.monotonic()
                query = urllib.parse.urlencode({'name': name, 'password': 'loadpass'})
                status, _, body = self.https('a/reference.php?' + query, browser)
                took = time.monotonic() - started
                with lock:
                    self.reference_times.append((honest_bounds.reference_answer(status, body), took))
                time.sleep(0.2)

        self.static_times = []
        self.reference_times = []
        threads = [threading.Thread(target=stranger, args=(i,)) for i in range(in_flight)]
        threads += [threading.Thread(target=member, args=(i,)) for i in range(8)]
        threads += [threading.Thread(target=reference, args=(i,)) for i in range(8 if references else 0)]
        threads += [threading.Thread(target=static, args=(i,)) for i in range(2)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        return members, strangers

    def load_checks(self, browsers):
        quiet, _ = self.load(browsers, 0, QUIET_SECONDS)
        slowest = max(m[4] for m in quiet) if quiet else 0
        statics = [t for a, t in self.static_times if a == 'static']
        static = max(statics) if statics else 0
        static_answers = list(self.static_times)
        # The same logins again with as many reference pages beside them,
        # which bound them.
        beside, _ = self.load(browsers, 0, QUIET_SECONDS, references=True)
        refused = [m for m in quiet + beside if m[3] != 'in']
        login = honest_bounds.median([m[4] for m in beside])
        references = [t for a, t in self.reference_times if a == 'checked']
        reference = honest_bounds.median(references)
        quiet_bound = honest_bounds.quiet_bound(reference)
        self.check('with no crowd every login of a member is accepted, straight and through the proxy, on the flat file '
                   'and on MySQL, and with as many pages checking the same passwords without the module beside them '
                   'the logins\' median is within %.2f s (%d logins, the median %.2f s, the slowest %.2f s, alone %.2f s; '
                   'the pages\' median %.2f s, their slowest %.2f s; the static page\'s slowest %.2f s)'
                   % (quiet_bound, len(quiet) + len(beside), login, max([m[4] for m in beside] or [0]), slowest, reference,
                      max(references or [0]), static),
                   len(quiet) > 8 and len(beside) > 8 and not refused and login <= quiet_bound
                   and len(statics) == len(static_answers) > 2 and len(references) == len(self.reference_times) > 8,
                   '%r, the median %.2f s, alone the slowest %.2f s; reference pages %r; static pages %r'
                   % (refused[:5], login, slowest, self.reference_times[:5], static_answers[:5]))
        bound = honest_bounds.bound(slowest)
        members, strangers = self.load(browsers, self.in_flight, LOAD_SECONDS)
        counts = self.counted(strangers)
        self.check('%d guesses on new names from new addresses in flight for %d seconds (%d in all): each is judged wrong'
                   % (self.in_flight, LOAD_SECONDS, len(strangers)),
                   len(strangers) > self.in_flight * 10 and set(counts) == {'wrong'}, repr(counts))
        for kind in ('known', 'new'):
            mine = [m for m in members if m[0] == kind]
            slow = sorted(m[4] for m in mine)
            refused = [m for m in mine if m[3] != 'in']
            self.check('beside them every login of a member from a browser %s is accepted, within %.1f seconds, straight '
                       'and through the proxy, on the flat file and on MySQL (%d logins, median %.2f s, slowest %.2f s)'
                       % ('that logged in before' if kind == 'known' else 'that never did', bound, len(mine),
                          slow[len(slow) // 2] if slow else 0, slow[-1] if slow else 0),
                       len(mine) > 20 and not refused and slow[-1] <= bound
                       and {(m[1], m[2]) for m in mine} == {(r, p) for r in ('straight', 'proxy')
                                                            for p in (LOGIN, MYSQL_LOGIN)},
                       '%d logins, refused %r, median %.2f s, slowest %.2f s' % (
                           len(mine), refused[:5], slow[len(slow) // 2] if slow else 0, slow[-1] if slow else 0))
        earlier = os.path.join(self.logins_folder(), 'counters.php')
        self.check('the file of counts of an earlier version (%d bytes) went unread, and the log says so'
                   % self.earlier_size, not os.path.exists(earlier)
                   and '%s (%d bytes) were removed unread' % (os.path.realpath(earlier), self.earlier_size)
                   in self.server_log(), self.server_log()[-600:])
        total, most, files = self.shards()
        table_most, rows = self.table_shards()
        self.check('after them the files of counts hold at most %d counts that protect no member each, %d bytes in all; '
                   'the MySQL store\'s shards that took counts as many' % (ROOM, total),
                   most <= ROOM and total < 256 * SHARD_BYTES and table_most <= ROOM + 12 and self.table_shards_over() == 0,
                   '%d most, %d files, table %d most, %d rows' % (most, files, table_most, rows))
        answers = []
        for name in MEMBERS[:4]:
            for page in (LOGIN, MYSQL_LOGIN):
                for route in ('straight', 'proxy'):
                    answers.append(self.login_timed(page, browsers[(name, page, route)], name, 'loadpass'))
                answers.append(self.login_timed(page, Browser('127.51.0.%d' % (len(answers) + 1)), name, 'loadpass'))
        self.check('then members log in from their browsers and from new ones, each within %.0f seconds' % BOUND,
                   all(a[0] == 'in' and a[1] <= BOUND for a in answers), repr(answers))

    # ---- A member's count that strangers try to unmark -----------------------------------------

    def marked_count(self, page):
        """The failures of MARKED's count at the login page's store and
        whether it is marked as a member's: (failures, marked), or None."""
        key = hashlib.sha256(('member\0account\0' + MARKED).encode()).hexdigest()
        if page == LOGIN:
            for path in glob.glob(os.path.join(self.logins_folder(), 'counts', '*.php')):
                with open(path, encoding='utf-8') as f:
                    text = f.read()
                entry = (json.loads(text.split('\n', 1)[1]) if '\n' in text else {}).get(key)
                if entry is not None:
                    return entry['failures'], 'member' in entry
            return None
        rows = sql(self.socket, "SELECT failures FROM membersdb.members_logins WHERE name LIKE 'k__%s'"
                   % hashlib.sha256(key.encode()).hexdigest()[:61]) or []
        return (abs(int(rows[0][0])), int(rows[0][0]) < 0) if rows else None

    def loose_counts(self, shards=None):
        """The counts that protect no member, of the flat file's shards (by
        key) and of MySQL's (by row); shards: of those two shards only
        (the flat file's, MySQL's), or of all."""
        flat = set()
        for path in glob.glob(os.path.join(self.logins_folder(), 'counts', '*.php')):
            if shards is not None and os.path.basename(path) != shards[0] + '.php':
                continue
            with open(path, encoding='utf-8') as f:
                text = f.read()
            entries = json.loads(text.split('\n', 1)[1]) if '\n' in text else {}
            flat.update(k for k, e in entries.items() if 'member' not in e and 'places' not in e)
        rows = sql(self.socket, "SELECT name FROM membersdb.members_logins WHERE name LIKE '%s%%' AND failures > 0"
                   % ('k' + shards[1] if shards is not None else 'k')) or []
        return flat, {r[0] for r in rows}

    def aimed(self, page, count):
        """Names and addresses whose counts lie in the shard of MARKED's
        count at page's store, as the store's secret (PHP's own, which the
        test reads as the server's user, as no stranger can) chooses it:
        (the shard, count names, count addresses of the loopback, count
        IPv6 addresses)."""
        finder = os.path.join(self.work, 'aim-%s.php' % os.path.basename(page).split('.')[0])
        with open(finder, 'w') as f:
            f.write('<?php\nrequire %s;\n$s = %s;\n$secret = MemberCountsSecret($s);\n'
                    '$shard = MemberCountShard($secret, MemberLoginKeys(\'member\', %s)[\'account\']);\n'
                    '$found = array(\'shard\' => $shard, \'names\' => array(), \'straight\' => array(), \'proxy\' => array());\n'
                    'for ($i = 0; count($found[\'names\']) < %d; $i++)\n{\n'
                    '   $name = \'aimed\' . $i;\n'
                    '   if (MemberCountShard($secret, MemberLoginKeys(\'member\', $name)[\'account\']) === $shard) { $found[\'names\'][] = $name; }\n}\n'
                    'foreach (array(\'straight\', \'proxy\') as $route)\n{\n'
                    '   for ($i = 1; count($found[$route]) < %d; $i++)\n   {\n'
                    '      $_SERVER[\'REMOTE_ADDR\'] = $route === \'straight\' ? \'127.\' . (200 + ($i >> 16)) . \'.\' . ($i >> 8 & 255) . \'.\' . ($i & 255)'
                    ' : \'2001:db8:72::\' . dechex($i);\n'
                    '      if (($i & 255) !== 0 && MemberCountShard($secret, MemberLoginKeys(\'member\', \'\')[\'client\']) === $shard) '
                    '{ $found[$route][] = $_SERVER[\'REMOTE_ADDR\']; }\n   }\n}\necho json_encode($found);\n'
                    % (json.dumps(self.module), self.store_code(page), json.dumps(MARKED), count, count))
        found = self.as_server(finder)
        if found.returncode != 0:
            raise RuntimeError('the names of the member\'s shard: ' + found.stdout[-300:] + found.stderr[-300:])
        found = json.loads(found.stdout)
        return found['shard'], found['names'], found['straight'], found['proxy']

    def guess_at(self, page, browser, fields):
        """A post of the login form with fields (and the page's token) from
        browser: 'wrong', 'in', 'refused' or the status and start."""
        token = self.token(page, browser)
        status, headers, body = self.https(page, browser, [('form_name', 'loginform')] + fields + [('csrf_token', token)])
        if status == 302:
            return 'in' if headers.get('location', '').endswith('guarded.php') else 'wrong'
        if status == 429 and 'Too many failed logins' in body:
            return 'refused'
        return '%s %s' % (status, body[:80])

    def mark_checks(self):
        """Guesses on MARKED sent at once on both logins, straight and
        through the proxy: three wrong passwords, then an empty and a
        missing one (his limit), then an array for the password, his right
        one and variants of his name: his count is marked, with the five."""
        sent = iter(range(1, 10 ** 6))

        def browser():
            n = next(sent)
            return Browser('127.70.%d.%d' % (n // 250, n % 250 + 1) if n % 2 else '2001:db8:70::%x' % n)

        def round_of(forms):
            jobs = [(page, browser(), fields) for page in (LOGIN, MYSQL_LOGIN) for fields in forms]
            return self.at_once([lambda job=job: self.guess_at(*job) for job in jobs])

        first = round_of([[('username', MARKED), ('password', 'wrong%d' % i)] for i in range(3)])
        second = round_of([[('username', MARKED), ('password', '')], [('username', MARKED)]])
        marked = [self.marked_count(page) for page in (LOGIN, MYSQL_LOGIN)]
        variants = ['VERA', 'Vera', ' vera', 'vera ', 'v\u0435ra', '\uff56\uff45\uff52\uff41', 'vera\u200b',
                    'vera' + 'v' * 100000]
        third = round_of([[('username', MARKED), ('password[]', MARKED_PASSWORD)],
                          [('username', MARKED), ('password', MARKED_PASSWORD)]]
                         + [[('username', v), ('password', '')] for v in variants]
                         + [[('username[]', MARKED), ('password', '')], [('password', '')]])
        after = [self.marked_count(page) for page in (LOGIN, MYSQL_LOGIN)]
        forms = 2 + len(variants) + 2
        self.check('guesses on a member sent at once, wrong, with an empty and with no password, on both logins, straight '
                   'and through the proxy: his count is marked as a member\'s; then an array for his password, his '
                   'right one and variants of his name leave it so', first == ['wrong'] * 6 and second == ['wrong'] * 4
                   and marked == [(5, True)] * 2 and third[:2] == ['refused'] * 2 and third[forms:forms + 2] == ['refused'] * 2
                   and set(third[2:forms] + third[forms + 2:]) == {'wrong'} and after == [(5, True)] * 2,
                   repr((first, second, marked, third, after)))

    def turnover(self):
        """Cheap guesses (an empty password) in flight on both logins,
        straight and through the proxy, on new names from new addresses
        whose counts lie in the shard of MARKED's count (see aimed), until
        every count that protected no member there at the start is gone
        (the shard keeps the newest within its room: every older one is
        gone then too), on both stores: how many were sent, whether each
        store's shard turned over, the two shards and what they held."""
        aims = {page: self.aimed(page, AIMED) for page in (LOGIN, MYSQL_LOGIN)}
        shards = (aims[LOGIN][0], aims[MYSQL_LOGIN][0])
        was = self.loose_counts(shards)
        deadline = time.monotonic() + TURNOVER_SECONDS
        lock = threading.Lock()
        done = {LOGIN: False, MYSQL_LOGIN: False}
        sent = [0]
        taken = {LOGIN: iter(range(AIMED)), MYSQL_LOGIN: iter(range(AIMED))}

        def left():
            flat, table = self.loose_counts(shards)
            done[LOGIN] = done[LOGIN] or not (was[0] & flat)
            done[MYSQL_LOGIN] = done[MYSQL_LOGIN] or not (was[1] & table)

        def stranger(number):
            page = MYSQL_LOGIN if number % 2 else LOGIN
            straight = number % 4 < 2
            sessions = {}
            while time.monotonic() < deadline and not done[page]:
                with lock:
                    n = next(taken[page], None)
                    sent[0] += 1
                if n is None:
                    break
                _, names, addresses, forwarded = aims[page]
                browser = Browser(addresses[n] if straight else forwarded[n])
                if 'token' not in sessions:
                    first = Browser(browser.address)
                    sessions['token'] = self.token(page, first)
                    sessions['cookies'] = dict(first.cookies)
                browser.cookies = dict(sessions['cookies'])
                fields = [('form_name', 'loginform'), ('username', names[n]), ('password', ''),
                          ('csrf_token', sessions['token'])]
                if straight:
                    self.https(page, browser, fields)
                else:
                    self.kept_alive(sessions, page, browser, fields)
            if 'connection' in sessions:
                sessions['connection'].close()

        left()
        threads = [threading.Thread(target=stranger, args=(i,)) for i in range(AIMED_IN_FLIGHT)]
        for thread in threads:
            thread.start()
        while any(thread.is_alive() for thread in threads):
            time.sleep(0.5)
            left()
        for thread in threads:
            thread.join()
        left()
        return sent[0], done, shards, (len(was[0]), len(was[1]))

    def unmarked_checks(self):
        """After the load: cheap guesses until the shard of MARKED's count
        has turned over, on both stores; then his count is still marked,
        and his guesses sent at once, the right password among them, are
        refused, straight and through the proxy."""
        started = time.monotonic()
        sent, done, shards, was = self.turnover()
        took = time.monotonic() - started
        counts = [self.marked_count(page) for page in (LOGIN, MYSQL_LOGIN)]
        jobs = [(page, Browser(address), [('username', MARKED), ('password', password)]) for page in (LOGIN, MYSQL_LOGIN)
                for address in ('127.71.0.%d' % (1 + (page == LOGIN)), '2001:db8:71::%d' % (1 + (page == LOGIN)))
                for password in (MARKED_PASSWORD, '')]
        answers = self.at_once([lambda job=job: self.guess_at(*job) for job in jobs])
        self.check('then cheap guesses on new names from new addresses in the shard of the member\'s count (%d, %.0f s) '
                   'turn it over, on the flat file and on MySQL: the member\'s count is still marked, and his guesses, '
                   'the right password among them, are refused, straight and through the proxy' % (sent, took),
                   all(done.values()) and counts == [(5, True)] * 2 and answers == ['refused'] * len(jobs),
                   repr((done, shards, was, counts, answers)))

    # ---- Workers stopped before their verdict -----------------------------------------------

    def stopped_workers(self):
        """Five workers of the server each take a place for a guess on a
        member (his limit), then are killed before their verdict: the
        member's new browser then logs in within the bound, straight and
        through the proxy, on the flat file and on MySQL."""
        victim = MEMBERS[-1]
        page = os.path.join(self.folder, 'a', 'hold-place.php')
        results = []
        for number, login in enumerate((LOGIN, MYSQL_LOGIN)):
            for path in glob.glob(os.path.join(self.work, 'held-*')):
                os.unlink(path)
            with open(page, 'w') as f:
                f.write('<?php\nrequire %s;\n$s = %s;\n$g = MemberLoginBegin($s, \'member\', %s);\n'
                        'file_put_contents(%s . \'/held-\' . getmypid(), isset($g[\'counted\']) ? \'held\' : \'none\');\n'
                        'sleep(120);\n' % (json.dumps(self.module), self.store_code(login), json.dumps(victim),
                                            json.dumps(self.work)))
            holders = [threading.Thread(target=self.https, args=('a/hold-place.php', Browser('127.60.%d.%d' % (number, i + 1))))
                       for i in range(5)]
            for thread in holders:
                thread.start()
            deadline = time.monotonic() + 30
            held = []
            while time.monotonic() < deadline and len(held) < 5:
                held = glob.glob(os.path.join(self.work, 'held-*'))
                time.sleep(0.05)
            marks = [open(path).read() for path in held]
            for path in held:
                os.kill(int(path.rsplit('-', 1)[1]), signal.SIGKILL)
            for thread in holders:
                thread.join()
            os.unlink(page)
            answers = [self.login_timed(login, Browser(address), victim, 'loadpass')
                       for address in ('127.61.%d.1' % number, '2001:db8:3::%d' % (number + 1))]
            results.append((login, marks, answers))
        self.check('five workers killed while they held places for guesses on a member, before their verdict: his new '
                   'browsers then log in within %.0f seconds, straight and through the proxy, on the flat file and on MySQL' % BOUND,
                   all(marks == ['held'] * 5 and all(a[0] == 'in' and a[1] <= BOUND for a in answers)
                       for login, marks, answers in results),
                   repr(results))

    # ---- Running --------------------------------------------------------------------------

    def run(self):
        module = os.path.join(self.work, 'module.php')
        shutil.copy(self.module, module)
        os.chmod(module, 0o644)
        self.module = module
        self.serve(self.counts_checks)

    def counts_checks(self):
        if self.kind == 'php':
            raise RuntimeError('run this on a hosting server: php -S sees every visitor at one address')
        self.start_proxy()
        try:
            self.request('a/loginadmin.php')
            self.add_members()
            browsers = self.known_browsers()
            self.plant()
            self.mark_checks()
            self.load_checks(browsers)
            self.stopped_workers()
            self.unmarked_checks()
        finally:
            self.check('the TLS proxy is ended with its process group', process_groups.end(self.proxy))
        self.server_log_check(self.servers)


def main():
    folder, port, module = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    return run_in_work_folder('membership-counts-', lambda work: CountsSite(folder, port, work, module).run())


if __name__ == '__main__':
    sys.exit(main())
