#!/usr/bin/python3
"""The membership pages' mails and cookies against what a visitor names, on
the site of MemberMailsHostingTest.cpp (signup.php with e-mail verification,
recover.php, login.php with remember-me, all on the flat file, the project
still with a new project's example site address), as hosting runs it:

- Straight to the server, set up behind no proxy (every account of the
  host reaches it): X-Forwarded-Proto and Forwarded naming https make no
  cookie Secure (the session's, a remembered login's name and device); a
  sign-up's activation mail and a recovery's reset mail, each asked for
  with no such header, with X-Forwarded- headers naming another host, port
  and scheme (also with markup), with Forwarded, with a foreign Host (with
  its port, without, with markup, naming localhost), with a port of the
  visitor's choosing in the Host and in the request line, link only to the server itself: its
  address, with the port the connection came in on where the server tells
  it (nginx), never what the visitor named; Apache, whose SERVER_PORT is
  what the request names, mails no link where a request names a port, but
  asks the member to turn to the site's owner (and where it names none,
  the scheme's own); the mails' Message-ID names the machine, and every
  link followed activates the member or opens the set-password form.
- Behind nginx ending TLS on two ports (X-Forwarded- headers, Forwarded),
  the server on a network of its own reached by the proxy alone and
  telling PHP that it stands behind a proxy: the cookies are Secure, and
  the links name the proxy's scheme and port, also for a visitor who sends
  forwarded headers of its own (the proxy's replace them), and lead back
  through the proxy; a foreign Host, which the proxy passes on, names no
  link's host (nginx's mails name the name it is set up with, Apache's
  give no link).

    member_mails_site.py SITE SMTP_PORT

Run with BRISEL_WEB_SERVER naming a hosting server of web_servers.py (not
"php"). The mails go through a sendmail_path that hands them to the SMTP
sink on SMTP_PORT. One line per check, "OK\tname" or "FAIL\tname\tdetail",
and "DONE" at the end.
"""
import email
import email.policy
import http.client
import os
import re
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import process_groups  # noqa: E402
import web_servers  # noqa: E402
from form_posts_site import PROXY_USER, start_tls_proxy  # noqa: E402
from processor_site import report, start_smtp, RESULTS  # noqa: E402

MAILS = []
# The members a recovery is asked for, one per request: a recovery mails a
# member at most once in five minutes.
RECOVERING = ['rita%d' % n for n in range(24)]

# PHP's sendmail: hands the message to the SMTP sink, to the addresses of
# its To header.
RELAY = r'''import email, email.policy, smtplib, sys
data = sys.stdin.buffer.read()
message = email.message_from_bytes(data, policy=email.policy.default)
to = [a.addr_spec for a in message['To'].addresses] if message['To'] else []
with smtplib.SMTP('127.0.0.1', int(sys.argv[1]), timeout=30) as smtp:
    smtp.sendmail('sender@localhost', to, data)
'''


def exchange(port, method, target, headers=None, body=None, source='127.0.0.1', secure=False):
    """One request to the server (or, secure, to the TLS proxy) on port from
    the loopback address source; target may be a whole address (a request
    line naming its host), headers may name the Host. (status, headers as a
    list, body); status 0 when no answer came."""
    if secure:
        # The proxy's certificate is the test's own.
        context = ssl.create_default_context()
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE
        connection = http.client.HTTPSConnection('127.0.0.1', port, timeout=60, context=context,
                                                 source_address=(source, 0))
    else:
        connection = http.client.HTTPConnection('127.0.0.1', port, timeout=60, source_address=(source, 0))
    try:
        headers = dict(headers or {})
        connection.putrequest(method, target, skip_host='Host' in headers, skip_accept_encoding=True)
        for name, value in headers.items():
            connection.putheader(name, value)
        if body is not None:
            connection.putheader('Content-Length', str(len(body.encode() if isinstance(body, str) else body)))
        connection.endheaders(body.encode() if isinstance(body, str) else body)
        response = connection.getresponse()
        # Several Set-Cookie lines stay apart.
        return response.status, response.getheaders(), response.read().decode('utf-8', 'replace')
    except (OSError, http.client.HTTPException) as error:
        return 0, [], repr(error)
    finally:
        connection.close()


def cookie_lines(headers):
    return [value for name, value in headers if name.lower() == 'set-cookie']


def is_secure(line):
    return 'secure' in [part.strip().lower() for part in line.split(';')[1:]]


def post_form(port, page, fields, headers=None, source='127.0.0.1', secure=False, target=None):
    """Opens page as a visitor at source (with headers) and posts fields
    with its token and session cookie: (status of the page, its cookie
    lines, status of the post, its headers, its body)."""
    target = target or '/' + page
    status, answer, body = exchange(port, 'GET', target, headers, None, source, secure)
    lines = cookie_lines(answer)
    found = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
    data = urllib.parse.urlencode(list(fields) + [('csrf_token', found.group(1) if found else '')])
    sent = dict(headers or {})
    sent.update({'Content-Type': 'application/x-www-form-urlencoded',
                 'Cookie': '; '.join(line.split(';', 1)[0] for line in lines)})
    posted, posted_headers, posted_body = exchange(port, 'POST', target, sent, data, source, secure)
    return status, lines, posted, posted_headers, posted_body


def mail_to(address, seconds=20):
    """The mail the sink received for address (the first), waiting for it
    at most seconds; None when none came."""
    end = time.time() + seconds
    while time.time() < end:
        for message in list(MAILS):
            if address in message['to']:
                return message
        time.sleep(0.1)
    return None


def link_in(message, page):
    """The link to page in a mail: the address and its query."""
    text = email.message_from_string(message['data'], policy=email.policy.default).get_body(('plain',))
    found = re.search(r'(\S+/%s\?\S+)' % re.escape(page), text.get_content() if text else '')
    return found.group(1) if found else None


def body_of(message):
    """The text of a mail, its lines joined."""
    text = email.message_from_string(message['data'], policy=email.policy.default).get_body(('plain',))
    return ' '.join((text.get_content() if text else '').split())


# What a mail says in place of a link that the server cannot give.
NO_LINK = 'but the site\'s server cannot tell the site\'s address: please ask the site\'s owner for help.'


def message_id_host(message):
    found = re.search(r'^Message-ID:\s*<[^@>]*@([^>]*)>', message['data'], re.M | re.I)
    return found.group(1) if found else None


def visible_text(message):
    """The mail's text in which nothing a visitor sent may show: all of it
    but the random letters and digits before the Message-ID's "@" (the mail
    library's own, which may spell "evil" once in a while); its host is
    checked on its own."""
    return re.sub(r'^(Message-ID:\s*<)[A-Za-z0-9]+@', r'\1@', message['data'], flags=re.M | re.I)


class Case:
    def __init__(self, kind, site, work, smtp_port):
        self.kind = kind
        self.site = site
        self.work = work
        self.smtp_port = smtp_port
        self.servers = []
        self.tag = kind
        # A visitor's address per request, so that no sign-up limit of an
        # address counts another check's.
        self.sources = ('127.0.6.%d' % n for n in range(1, 250))
        self.recovering = iter(RECOVERING)
        self.users = ('mia%d' % n for n in range(1000))

    def check(self, name, ok, detail=''):
        report(bool(ok), '%s: %s' % (self.tag, name), detail)

    # ---- The site as the owner opens it ------------------------------------------

    def prepare(self):
        web_servers.open_above(self.site)
        data = os.path.join(self.site, 'member-data')
        os.makedirs(data, exist_ok=True)
        database = os.path.join(data, 'usersdb.php')
        hashed = subprocess.run(['php', '-r', 'echo password_hash("secret", PASSWORD_DEFAULT);'], capture_output=True,
                                text=True, check=True).stdout
        with open(database, 'w', newline='') as f:
            f.write('<?php exit; ?>\r\n')
            f.write('bob|%s|bob@example.com|Bob|1|NA\r\n' % hashed)
            for name in RECOVERING:
                f.write('%s|%s|%s@example.com|Rita|1|NA\r\n' % (name, hashed, name))
        web_servers.open_to_server_group(data)
        web_servers.open_to_server_group(database, 0o660)
        relay = os.path.join(self.work, 'relay.py')
        with open(relay, 'w') as f:
            f.write(RELAY)
        os.chmod(relay, 0o755)
        web_servers.open_to_server(self.work)
        sessions = os.path.join(self.work, 'sessions')
        os.makedirs(sessions, exist_ok=True)
        os.chmod(sessions, 0o777)
        return {'sendmail_path': '/usr/bin/python3 %s %d' % (relay, self.smtp_port), 'session.save_path': sessions,
                'display_errors': '0'}

    # ---- What one visitor gets ----------------------------------------------------

    def signup(self, port, headers=None, secure=False, target=None):
        """A sign-up sent with headers (through target): the post's status
        and the activation mail."""
        user = next(self.users)
        fields = [('form_name', 'signupform'), ('fullname', 'Mia'), ('username', user), ('password', 'pass_1'),
                  ('confirmpassword', 'pass_1'), ('email', user + '@example.com')]
        answer = post_form(port, 'signup.php', fields, headers, next(self.sources), secure, target)
        refused = answer[2] == 400
        return answer[2], None if refused else mail_to(user + '@example.com'), user

    def recovery(self, port, headers=None, secure=False, target=None):
        """A recovery asked for with headers: the post's status and the reset
        mail."""
        user = next(self.recovering)
        answer = post_form(port, 'recover.php', [('form_name', 'forgotpasswordform'), ('email', user + '@example.com')],
                           headers, next(self.sources), secure, target.replace('signup.php', 'recover.php')
                           if target else None)
        refused = answer[2] == 400
        return answer[2], None if refused else mail_to(user + '@example.com'), user

    def follows(self, port, link, page, secure=False):
        """Whether the mailed link, followed on port, leads back to page's
        work: the member activated, or the set-password form shown."""
        parts = urllib.parse.urlsplit(link or '')
        if parts.path != '/' + page:
            return False, 'not to %s: %r' % (page, link)
        status, _, body = exchange(port, 'GET', parts.path + '?' + parts.query, None, None, next(self.sources), secure)
        ok = status == 200 and ('succesfully activated' in body if page == 'signup.php' else 'resetpasswordform' in body)
        return ok, '%s %s' % (status, body[:300])

    def mail_checks(self, label, port, headers, base, target=None, secure=False, refusable=False):
        """A sign-up's and a recovery's mail asked for with headers (through
        target): each link starts with base, names nothing the visitor sent,
        and leads back to its page; the Message-ID names the machine. Where
        base is None, no address that leads to the server can be told: the
        mail gives no link but asks the member to turn to the site's owner.
        Where refusable, a server may refuse the request with 400 instead."""
        hostname = socket.gethostname().lower()
        for what, ask, page in (('activation', self.signup, 'signup.php'), ('reset', self.recovery, 'recover.php')):
            status, message, user = ask(port, headers, secure, target)
            if status == 400 and refusable:
                self.check('a %s asked for with %s is refused (the server takes the Host for invalid)' % (what, label),
                           message is None, repr(message))
                continue
            link = link_in(message, page) if message else None
            data = message['data'] if message else ''
            shown = visible_text(message) if message else ''
            named = [text for text in ('evil', '"><b>', '&lt;b', ':6666', ':8443', '//localhost') if text in shown]
            self.check('the %s mail of a request with %s gives the machine\'s name in its Message-ID' % (what, label),
                       message is not None and message_id_host(message) == hostname,
                       '%r %r' % (message_id_host(message) if message else None, hostname))
            if base is None:
                self.check('the %s mail of a request with %s gives no link, since the port the site answers on is not '
                           'known, and asks the member to turn to the site\'s owner' % (what, label),
                           status == 302 and message is not None and link is None and 'http' not in body_of(message)
                           and NO_LINK in body_of(message) and not named, '%s %r %s' % (status, named, data[-800:]))
                continue
            self.check('the %s link of a request with %s names the server alone (mail at the SMTP sink)' % (what, label),
                       status == 302 and link is not None and link.startswith(base + '/' + page + '?')
                       and not named, '%s %r %r %s' % (status, link, named, data[-800:]))
            ok, detail = self.follows(port, link, page, secure)
            self.check('the %s link of a request with %s leads back to its page' % (what, label), ok, detail)

    def cookie_checks(self, label, port, headers, secure_wanted, secure=False):
        """The session cookie of a page, and the remembered name and device
        cookies of a login, Secure exactly where wanted."""
        status, answer, _ = exchange(port, 'GET', '/signup.php', headers, None, next(self.sources), secure)
        lines = cookie_lines(answer)
        self.check('%s: the session cookie is %s' % (label, 'Secure' if secure_wanted else 'not Secure'),
                   status == 200 and lines and all(is_secure(l) == secure_wanted for l in lines), repr(lines))
        _, _, status, answer, _ = post_form(port, 'login.php', [('form_name', 'loginform'), ('username', 'bob'),
                                                                 ('password', 'secret'), ('rememberme', 'on')],
                                            headers, next(self.sources), secure)
        lines = [l for l in cookie_lines(answer) if l.startswith(('username=', 'member_device_'))]
        self.check('%s: a remembered login\'s name and device cookies are %s' % (
            label, 'Secure' if secure_wanted else 'not Secure'),
            status == 302 and len(lines) == 2 and all(is_secure(l) == secure_wanted for l in lines),
            '%s %r' % (status, cookie_lines(answer)))

    # ---- Straight to the server ---------------------------------------------------

    def straight(self, ini):
        server = web_servers.start(self.kind, self.site, os.path.join(self.work, 'straight'), ini)
        self.servers.append(server)
        port = server.port
        self.tag = self.kind + ' (no proxy)'
        for label, headers in (('X-Forwarded-Proto https', {'X-Forwarded-Proto': 'https'}),
                               ('Forwarded proto=https', {'Forwarded': 'for=192.0.2.1;proto=https'})):
            self.cookie_checks('with ' + label, port, headers, False)
        # nginx gives the port the connection came in on; Apache's is
        # what the request names, so where a request names a port the
        # site's is not known and the mail gives no link, and where it
        # names none Apache's is the scheme's own, which tells nothing of
        # where the site answers unless the Host is the server's address.
        nginx = self.kind == 'nginx'
        for label, headers, target, refusable in (
                ('no forwarded header', {}, None, False),
                ('X-Forwarded-Proto, -Host and -Port', {'X-Forwarded-Proto': 'https', 'X-Forwarded-Host': 'evil.example',
                                                        'X-Forwarded-Port': '8443'}, None, False),
                ('X-Forwarded-Host with markup', {'X-Forwarded-Host': 'evil.example"><b>', 'X-Forwarded-Port': '6666'},
                 None, False),
                ('Forwarded', {'Forwarded': 'for=192.0.2.1;proto=https;host="evil.example:8443"'}, None, False),
                ('a foreign Host', {'Host': 'evil.example:%d' % port}, None, False),
                ('a foreign Host without a port', {'Host': 'evil.example'}, None, False),
                ('a foreign Host with markup', {'Host': 'evil.example"><b>:%d' % port}, None, True),
                # A name that resolves to the server is still the visitor's
                # word: no lookup is made.
                ('a Host naming localhost', {'Host': 'localhost:%d' % port}, None, False),
                ('a port of its own in the Host', {'Host': '127.0.0.1:6666'}, None, False),
                ('a port of its own in the request line', {'Host': '127.0.0.1'},
                 'http://127.0.0.1:6666/signup.php', True)):
            if nginx:
                base = 'http://127.0.0.1:%d' % port
            else:
                base = None
            self.mail_checks(label, port, headers, base, target, refusable=refusable)
        self.log_check(server)

    # ---- Behind the proxy -------------------------------------------------------------

    def behind_proxy(self, ini):
        backend = web_servers.start(self.kind, self.site, os.path.join(self.work, 'backend'), ini,
                                    proxy_user=PROXY_USER, reach=(self.smtp_port,))
        self.servers.append(backend)
        process, ports = start_tls_proxy(os.path.join(self.work, 'proxy'), backend.socket)
        try:
            for port, passes in zip(ports, ('X-Forwarded- headers', 'Forwarded')):
                self.tag = '%s (behind a TLS proxy that passes %s)' % (self.kind, passes)
                self.cookie_checks('through the proxy', port, {}, True, True)
                self.cookie_checks('through the proxy with a visitor\'s X-Forwarded-Proto http', port,
                                   {'X-Forwarded-Proto': 'http', 'Forwarded': 'proto=http'}, True, True)
                base = 'https://127.0.0.1:%d' % port
                self.mail_checks('no header of its own', port, {}, base, secure=True)
                self.mail_checks('forwarded headers of its own', port, {
                    'Forwarded': 'proto=http;host="evil.example:6666"', 'X-Forwarded-Host': 'evil.example',
                    'X-Forwarded-Proto': 'http', 'X-Forwarded-Port': '6666'}, base, secure=True)
                # The proxy passes the visitor's Host on: it names no host
                # that leads to the server, so the link names the name
                # nginx is set up with; Apache's own address leads to it
                # from the proxy alone, so its mail gives no link.
                for what, ask, page in (('activation', self.signup, 'signup.php'), ('reset', self.recovery, 'recover.php')):
                    status, message, _ = ask(port, {'Host': 'evil.example'}, True)
                    link = link_in(message, page) if message else None
                    self.check('the %s link of a request with a foreign Host names no host of the visitor\'s' % what,
                               status == 302 and message and 'evil' not in visible_text(message)
                               and (urllib.parse.urlsplit(link).hostname == '127.0.0.1' if self.kind == 'nginx'
                                    else link is None and NO_LINK in body_of(message)),
                               '%s %r' % (status, message['data'][-600:] if message else None))
        finally:
            self.tag = self.kind + ' (behind a TLS proxy)'
            self.check('the TLS proxy is ended with its process group', process_groups.end(process))
        self.log_check(backend)

    def log_check(self, server):
        text = server.log_text()
        self.check('the server logs no PHP warning', not re.search(r'PHP (Warning|Notice|Deprecated|Fatal|Parse)',
                                                                  text), text[-1500:])

    def run(self):
        ini = self.prepare()
        self.straight(ini)
        self.behind_proxy(ini)

    def end(self):
        ended = True
        for server in self.servers:
            ended = server.end() and ended
        return ended


def main():
    global MAILS
    site = sys.argv[1]
    smtp_port = int(sys.argv[2])
    kind = os.environ.get('BRISEL_WEB_SERVER', 'nginx')
    work = tempfile.mkdtemp(prefix='member-mails-')
    controller = None
    try:
        controller, MAILS, _ = start_smtp(smtp_port, work)
        case = Case(kind, site, work, smtp_port)
        try:
            case.run()
        finally:
            report(case.end(), '%s: the servers are ended with their process groups' % kind)
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        if controller is not None:
            controller.stop()
        shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
