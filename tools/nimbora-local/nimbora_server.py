#!/usr/bin/env python3
"""A local stand-in for the Nimbora cloud back office, for pointing a terminal at during development.

It speaks what the terminal uses: GET /api/pos/login?email=..&apikey=.. answers the store details and
sets the session cookie X-DEZ-SESS; POST /api/satis/menu with {"tn", "q", "ip"} and that cookie
answers the menu (categories -> "groups" -> "products", the demo content's keys).

    python3 tools/nimbora-local/nimbora_server.py --port 8443 --tls CERT KEY --menu resources/demo/demo_rst.json

Then set on the terminal: nmbApiUrl=https://127.0.0.1:8443/api (and trust CERT), or use plain http
with --no-tls and nmbApiUrl=http://127.0.0.1:8443/api for a first try (the login then still names an
https address, so run with TLS for the menu). E-mail and key default to demo@nimbora.local / demo-key.
"""
import argparse
import datetime
import http.server
import json
import secrets
import ssl
import sys
import urllib.parse

SESSIONS = {}


def make_handler(args, menu):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, fmt, *a):
            # The query holds the API key: log the path only.
            sys.stderr.write("%s %s\n" % (self.command, urllib.parse.urlsplit(self.path).path))

        def reply(self, status, body, cookie=None):
            data = json.dumps(body, ensure_ascii=False).encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            if cookie:
                self.send_header("Set-Cookie", "X-DEZ-SESS=%s; Path=/; HttpOnly" % cookie)
            self.end_headers()
            self.wfile.write(data)

        def session(self):
            for part in self.headers.get("Cookie", "").split(";"):
                name, _, value = part.strip().partition("=")
                if name == "X-DEZ-SESS" and value in SESSIONS:
                    return value
            return None

        def do_GET(self):
            url = urllib.parse.urlsplit(self.path)
            if url.path != "/api/pos/login":
                return self.reply(404, {"error": "not found"})
            q = urllib.parse.parse_qs(url.query)
            if q.get("email", [""])[0] != args.email or not secrets.compare_digest(
                    q.get("apikey", [""])[0], args.key):
                return self.reply(401, {"error": "unknown e-mail or key"})
            token = secrets.token_hex(16)
            SESSIONS[token] = True
            host = args.public_host or "%s:%d" % (args.host, args.port)
            changed = datetime.datetime.now().strftime("%Y-%m-%dT%H:%M:%S.000")
            self.reply(200, {"tenantId": args.tenant, "api": host, "type": 1, "company": args.company,
                             "changedAt": changed, "store": args.store, "qr": args.menu_key}, token)

        def do_POST(self):
            url = urllib.parse.urlsplit(self.path)
            if url.path != "/api/satis/menu":
                return self.reply(404, {"error": "not found"})
            token = self.session()
            if not token:
                return self.reply(403, {"error": "no session"})
            length = int(self.headers.get("Content-Length", "0"))
            try:
                ask = json.loads(self.rfile.read(length) or b"{}")
            except ValueError:
                return self.reply(400, {"error": "body is not JSON"})
            if ask.get("tn") != args.tenant or ask.get("q") != args.menu_key:
                return self.reply(404, {"error": "unknown store"})
            # A fresh session with every answer, as the cloud does.
            del SESSIONS[token]
            fresh = secrets.token_hex(16)
            SESSIONS[fresh] = True
            self.reply(200, menu, fresh)

    return Handler


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, default=8443)
    p.add_argument("--public-host", help="host[:port] the login names as the API address")
    p.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    p.add_argument("--menu", default="resources/demo/demo_rst.json")
    p.add_argument("--email", default="demo@nimbora.local")
    p.add_argument("--key", default="demo-key")
    p.add_argument("--tenant", type=int, default=42)
    p.add_argument("--company", default="Yerel Lokanta")
    p.add_argument("--store", default="Merkez")
    p.add_argument("--menu-key", default="menu-1")
    args = p.parse_args()
    with open(args.menu, encoding="utf-8") as f:
        menu = json.load(f)
    server = http.server.ThreadingHTTPServer((args.host, args.port), make_handler(args, menu))
    if args.tls:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args.tls[0], args.tls[1])
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print("Nimbora stand-in on %s://%s:%d/api" % ("https" if args.tls else "http", args.host, args.port))
    server.serve_forever()


if __name__ == "__main__":
    main()
