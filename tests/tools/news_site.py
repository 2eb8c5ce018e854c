#!/usr/bin/python3
"""Runs a published site's news viewer scripts as a web server would, on
loopback, with a stand-in of the short-message service that checks each
request's OAuth 1.0a signature.

    news_site.py SITE_FOLDER CONFIG_JSON

CONFIG_JSON:
  {"php_port": N,      # php -S whose auto_prepend_file lets the scripts
                       # fetch from 127.0.0.1 (and from no other private address)
   "strict_port": N,   # php -S with the scripts' own address rules
   "twitter_port": N, "consumer_key": ..., "consumer_secret": ...,
   "token": ..., "token_secret": ..., "messages": [...],
   "gets": [{"server": "php"|"strict", "path": "/x_feed.php"}, ...],
   "commands": [["node", "drive-news.js", ...], ...]}

The page addresses in commands may hold {php} and {strict}, which become the
servers' addresses. Output, one line each: "GET<tab>path<tab>status<tab>
content type<tab>seconds<tab>body (first 300 characters)", after it
"GUARDS<tab>path<tab>X-Content-Type-Options<tab>Content-Security-Policy",
"CMD<tab>index<tab>
line" for each line a command printed, "TWITTER<tab>good requests<tab>bad
requests", "NOTICE<tab>text" for each PHP notice, warning or error, "DONE".
"""
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.parse
import urllib.request

import process_groups
from process_groups import wait_port

from oauthlib.oauth1.rfc5849 import signature, utils

PREPEND = r"""<?php
set_error_handler(function ($level, $text, $file, $line) {
   if (!(error_reporting() & $level))
      return false;
   file_put_contents(%(notices)s, "$text ($file:$line)\n", FILE_APPEND);
   return false;
});
%(override)s
"""

OVERRIDE = r"""
// The test stand-ins all listen on 127.0.0.1: that address alone is let
// through, every other address is checked by the scripts' own rules.
function bz_news_allowed_address($ip)
{
   if ($ip === '127.0.0.1')
      return true;
   require_once(__DIR__ . '/rules.php');
   return bz_news_rules_allow($ip);
}
"""


def start_twitter(config, counts):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            good = self.check()
            counts[0 if good else 1] += 1
            body = json.dumps(config.get('messages', [])).encode() if good else b'{"errors":[{"code":32}]}'
            self.send_response(200 if good else 401)
            self.send_header('Content-Type', 'application/json')
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def check(self):
            header = self.headers.get('Authorization', '')
            if not header.startswith('OAuth '):
                return False
            uri = 'http://127.0.0.1:%d%s' % (config['twitter_port'], self.path)
            query = urllib.parse.urlparse(uri).query
            params = signature.collect_parameters(uri_query=query, headers={'Authorization': header},
                                                  exclude_oauth_signature=True)
            oauth = {k: utils.unescape(v) for k, v in utils.parse_authorization_header(header)}
            if oauth.get('oauth_consumer_key') != config['consumer_key']:
                return False
            if oauth.get('oauth_token') != config['token']:
                return False
            if oauth.get('oauth_signature_method') != 'HMAC-SHA1':
                return False
            base = signature.signature_base_string('GET', signature.base_string_uri(uri),
                                                   signature.normalize_parameters(params))
            expected = signature.sign_hmac_sha1(base, config['consumer_secret'], config['token_secret'])
            return oauth.get('oauth_signature', '') == expected

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(('127.0.0.1', config['twitter_port']), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_php(site, work, port, override, name):
    notices = os.path.join(work, name + '-notices.txt')
    prepend = os.path.join(work, name + '-prepend.php')
    rules = os.path.join(work, 'rules.php')
    with open(prepend, 'w') as f:
        f.write(PREPEND % {'notices': repr(notices), 'override': OVERRIDE if override else ''})
    # The scripts' own rules, under a name of their own, for the override to ask.
    with open(os.path.join(site, 'bz.newsfetch.php')) as f:
        library = f.read()
    with open(rules, 'w') as f:
        f.write(library.replace("if (!function_exists('bz_news_allowed_address'))", 'if (true)')
                .replace('function bz_news_allowed_address(', 'function bz_news_rules_allow(')
                .replace("if (!function_exists('bz_news_in_range'))", 'if (false)'))
    log = open(os.path.join(work, name + '-php.log'), 'w')
    args = ['php', '-d', 'auto_prepend_file=' + prepend, '-d', 'display_errors=0', '-d', 'log_errors=0',
            '-d', 'sys_temp_dir=' + os.path.join(work, name + '-tmp'), '-d', 'allow_url_fopen=1',
            '-S', '127.0.0.1:%d' % port, '-t', site]
    os.makedirs(os.path.join(work, name + '-tmp'), exist_ok=True)
    env = dict(os.environ, TMPDIR=os.path.join(work, name + '-tmp'), PHP_CLI_SERVER_WORKERS='4')
    process = process_groups.start(args, stdout=log, stderr=log, cwd=site, env=env)
    if not wait_port(port, 20, process, 'php -S', [os.path.join(work, name + '-php.log')]):
        raise RuntimeError('php -S did not start' + process_groups.taken_note(port))
    return process, notices


def get(port, path):
    start = time.time()
    try:
        with urllib.request.urlopen('http://127.0.0.1:%d%s' % (port, path), timeout=60) as answer:
            body = answer.read()
            status = answer.status
            kind = answer.headers.get('Content-Type', '')
            headers = answer.headers
    except urllib.error.HTTPError as error:
        body = error.read()
        status = error.code
        kind = error.headers.get('Content-Type', '')
        headers = error.headers
    text = body.decode('utf-8', 'replace')[:300].replace('\t', ' ').replace('\r', ' ').replace('\n', ' ')
    guards = (headers.get('X-Content-Type-Options', ''), headers.get('Content-Security-Policy', ''))
    return status, kind, time.time() - start, text, guards


def main():
    site = os.path.abspath(sys.argv[1])
    config = json.loads(sys.argv[2])
    work = tempfile.mkdtemp(prefix='news-site-')
    counts = [0, 0]
    try:
        twitter = start_twitter(config, counts)
        _, notices = start_php(site, work, config['php_port'], True, 'php')
        _, strict_notices = start_php(site, work, config['strict_port'], False, 'strict')
        ports = {'php': config['php_port'], 'strict': config['strict_port']}
        for index, command in enumerate(config.get('commands', [])):
            argv = [part.replace('{php}', 'http://127.0.0.1:%d' % ports['php'])
                    .replace('{strict}', 'http://127.0.0.1:%d' % ports['strict']) for part in command]
            run = subprocess.run(argv, capture_output=True, text=True, timeout=180)
            for line in (run.stdout + run.stderr).splitlines():
                print('CMD\t%d\t%s' % (index, line), flush=True)
        for request in config.get('gets', []):
            status, kind, seconds, text, guards = get(ports[request['server']], request['path'])
            print('GET\t%s\t%d\t%s\t%.1f\t%s' % (request['path'], status, kind, seconds, text), flush=True)
            print('GUARDS\t%s\t%s\t%s' % (request['path'], guards[0], guards[1]), flush=True)
        print('TWITTER\t%d\t%d' % (counts[0], counts[1]), flush=True)
        twitter.shutdown()
        for path in (notices, strict_notices):
            if os.path.exists(path):
                with open(path) as f:
                    for line in f:
                        print('NOTICE\t' + line.rstrip('\n'), flush=True)
    finally:
        # Both servers with their workers, also when a step above failed.
        process_groups.end_all()
        shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)


if __name__ == '__main__':
    main()
