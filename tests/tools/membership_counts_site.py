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

    membership_counts_site.py FOLDER MYSQL_PORT MODULE

MODULE: the membership module as a page holds it (a PHP file). Run with
BRISEL_WEB_SERVER naming a hosting server of web_servers.py. Prints
"OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at the end.
"""
import glob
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
        sql(self.socket, 'INSERT INTO membersdb.members VALUES ' + ', '.join(
            "('%s', '%s', '%s@example.com', 'Load', 1, 'NA')" % (name, digest, name) for name in MEMBERS))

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

    def load(self, browsers, in_flight, seconds):
        """in_flight guesses in flight for seconds, each on a new name from a
        new address, beside the members' logins; the members' answers and
        times, and the strangers' answers."""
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
                fields = [('form_name', 'loginform'), ('username', 'stranger%d-%d' % (number, n)),
                          ('password', 'guess%d' % n), ('csrf_token', sessions['token'])]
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

        threads = [threading.Thread(target=stranger, args=(i,)) for i in range(in_flight)]
        threads += [threading.Thread(target=member, args=(i,)) for i in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        return members, strangers

    def load_checks(self, browsers):
        quiet, _ = self.load(browsers, 0, QUIET_SECONDS)
        refused = [m for m in quiet if m[3] != 'in']
        slowest = max(m[4] for m in quiet) if quiet else 0
        self.check('with no crowd every login of a member is accepted, straight and through the proxy, on the flat file '
                   'and on MySQL (%d logins, the slowest %.2f s)' % (len(quiet), slowest), len(quiet) > 8 and not refused,
                   repr(refused[:5]))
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
            self.load_checks(browsers)
            self.stopped_workers()
        finally:
            self.check('the TLS proxy is ended with its process group', process_groups.end(self.proxy))
        self.server_log_check(self.servers)


def main():
    folder, port, module = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    return run_in_work_folder('membership-counts-', lambda work: CountsSite(folder, port, work, module).run())


if __name__ == '__main__':
    sys.exit(main())
