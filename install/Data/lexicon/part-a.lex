their = belonging to them: their house
there = in or at that place: over there
they're = short for they are: they're late

to = toward, as far as; also marks a verb: go to work; want to eat
too = also, or more than enough: me too; too hot to touch
two = the number 2: two cups of tea

principal = main, chief; also the head of a school or a sum lent: the principal reason
principle = a basic rule or belief: a matter of principle

stationary = not moving: a stationary car
stationery = writing paper, envelopes and the like: office stationery

complement = something that completes or suits; to complete: the wine complements the fish
compliment = praise; to praise: she paid him a compliment

complementary = completing one another: complementary skills
complimentary = praising, or given free: complimentary tickets

discreet = careful not to embarrass or give away secrets: a discreet inquiry
discrete = separate, distinct: discrete steps

brake = a device that slows or stops; to slow down: hit the brake
break = to split or damage; a pause: break a glass; a coffee break

peak = the top or highest point: the peak of the season
peek = a quick or secret look: take a peek
pique = to stir interest; a fit of resentment: pique her curiosity

hear = to take in sounds with the ear: I hear music
here = in or at this place: come here

whole = entire, complete: the whole day
hole = an opening or hollow: a hole in the road

its = belonging to it: the dog wagged its tail
it's = short for it is or it has: it's raining
its' = not a word; write its (of it) or it's (it is)

your = belonging to you: your coat
you're = short for you are: you're welcome
yore = long ago, mostly in the phrase days of yore

whose = of whom or of which: whose pen is this?
who's = short for who is or who has: who's there?

then = at that time, or next: first eat, then rest
than = used in comparisons: taller than me

lose = to fail to keep, or to be beaten: lose a key; lose a game
loose = not tight or fixed; free: a loose screw
loss = the act or fact of losing; what is lost: a loss of income

were = past of are: we were late
we're = short for we are: we're ready
where = in or to what place: where is it?
wear = to have on the body; damage by use: wear a hat; wear and tear
ware = manufactured goods of one kind, often in compounds: glassware
weir = a low dam across a river

who = the subject form: who called? the man who called
whom = the object form: to whom it may concern; whom did you see?

whoever = any person who, as subject: whoever wins gets a prize
whomever = any person whom, as object: give it to whomever you like

lie = to recline (lay, lain), or to say what is false (lied): lie down
lay = to put down (laid, laid); also past of lie: lay the book down
lain = past participle of lie (recline): it had lain there for days
laid = past of lay (put down): she laid the cards on the table
lye = a strong alkali once used to make soap
lei = a Hawaiian garland of flowers

sit = to be seated (sat, sat): sit down
sat = past of sit: we sat in the shade
set = to put or place (set, set): set the vase down

well = in a good way; healthy; a water source: she sings well
we'll = short for we will: we'll see

wont = a habit, or accustomed: as is his wont; she was wont to walk
won't = short for will not: it won't work

cant = insincere or pious talk; the jargon of a group
can't = short for cannot: I can't come

lets = allows: she lets us stay
let's = short for let us: let's go

shell = a hard outer case; to remove it: a snail's shell
she'll = short for she will: she'll call later

heal = to make or become healthy: the cut will heal
heel = the back of the foot; part of a shoe: a high heel
he'll = short for he will: he'll be there
hell = a place of torment; a very bad experience

ill = sick; badly: she fell ill; ill at ease
i'll = short for I will or I shall: I'll phone you
aisle = a passage between rows of seats: the church aisle
isle = an island, in names and poetry: the British Isles

wed = to marry: they wed in June
we'd = short for we had or we would: we'd better go
weed = an unwanted plant: pull the weeds

id = the instinctive part of the mind, in psychology
i'd = short for I had or I would: I'd like that
eyed = looked at closely: she eyed the cake

shed = a small hut; to cast off: a garden shed; shed old skin
she'd = short for she had or she would: she'd left

theirs = belonging to them: the choice is theirs
their's = not standard English; write theirs
there's = short for there is or there has: there's a cat

ones = more than one of a kind: the blue ones
one's = belonging to one, anyone: do one's best

hers = belonging to her: the book is hers
her's = not standard English; write hers

ours = belonging to us: the house is ours
our's = not standard English; write ours
hours = more than one hour: two hours late

our = belonging to us: our house
hour = sixty minutes: an hour late

yours = belonging to you: is this yours?
your's = not standard English; write yours

years = more than one year: ten years ago
year's = of one year: a year's salary
years' = of several years: five years' experience

days = more than one day: three days
day's = of one day: a day's work
days' = of several days: two days' notice
daze = a stunned, confused state: in a daze

weeks = more than one week: two weeks later
week's = of one week: a week's pay
weeks' = of several weeks: four weeks' leave

months = more than one month: six months ago
month's = of one month: a month's rent
months' = of several months: three months' notice

customers = more than one customer: new customers
customer's = of one customer: the customer's order
customers' = of several customers: all customers' accounts

clients = more than one client: our clients
client's = of one client: the client's file
clients' = of several clients: the clients' views

employees = more than one employee: fifty employees
employee's = of one employee: an employee's pay
employees' = of several employees: the employees' lounge

companies = more than one company: two companies merged
company's = of one company: the company's profits
companies' = of several companies: both companies' shares

parents = mothers and fathers; more than one parent
parent's = of one parent: a parent's consent
parents' = of both parents or of several: my parents' house

students = more than one student: ten students
student's = of one student: a student's essay
students' = of several students: the students' union

members = more than one member: club members
member's = of one member: a member's vote
members' = of several members: the members' bar

users = more than one user: all users
user's = of one user: the user's password
users' = of several users: the users' data

owners = more than one owner: the new owners
owner's = of one owner: the owner's manual
owners' = of several owners: the owners' meeting

investors = more than one investor: attract investors
investor's = of one investor: an investor's risk
investors' = of several investors: the investors' money

workers = more than one worker: skilled workers
worker's = of one worker: a worker's rights
workers' = of several workers: workers' unions

visitors = more than one visitor: visitors welcome
visitor's = of one visitor: a visitor's pass
visitors' = of several visitors: the visitors' book

teachers = more than one teacher: our teachers
teacher's = of one teacher: the teacher's desk
teachers' = of several teachers: the teachers' strike

citizens = more than one citizen: local citizens
citizen's = of one citizen: a citizen's arrest
citizens' = of several citizens: citizens' rights

families = more than one family: two families
family's = of one family: the family's home
families' = of several families: the families' claims

countries = more than one country: many countries
country's = of one country: the country's laws
countries' = of several countries: both countries' leaders

others = other people or things: help others
other's = of the other one: each other's hands
others' = of other people: others' opinions

people's = of people: the people's choice
peoples = nations or ethnic groups: the peoples of Europe

mens = Latin for mind, as in the legal phrase mens rea (a guilty mind)
men's = of men: the men's team

ad = short for advertisement: a job ad
add = to join on or sum up: add salt; add the figures

aid = help; to help: first aid; to aid the poor
aide = an assistant to an official: a senior aide

ail = to trouble, or to be ill: what ails you?
ale = a kind of beer

air = the gases we breathe; a manner: fresh air
heir = one who inherits: heir to the throne
ere = before, in old or poetic use

allowed = permitted: dogs are not allowed
aloud = out loud, so others hear: read aloud

altar = a table used in worship: the church altar
alter = to change: alter the plan

ant = a small insect living in colonies
aunt = the sister of a parent, or an uncle's wife

anti = a person opposed to something; as a prefix, against: antiwar
ante = a stake put up before play: raise the ante

arc = a curved line; part of a circle
ark = a large boat, as in Noah's ark; a sacred chest

ascent = a climb or rise: the ascent of Everest
assent = agreement; to agree: royal assent

ate = past of eat: we ate early
eight = the number 8: eight o'clock

auger = a tool for boring holes
augur = to foretell; a seer: it augurs well

aural = of hearing or the ear: aural skills
oral = spoken, or of the mouth: an oral exam

bail = money paid for release before trial; to scoop water out
bale = a large tied bundle: a bale of hay

bait = food used to lure; to lure or torment: fish bait
bate = to lessen or hold back, now mostly in with bated breath

bated = held back, lessened: wait with bated breath
baited = with bait on it; teased: a baited hook

ball = a round object; a formal dance: kick the ball
bawl = to cry or shout loudly: the baby began to bawl

bald = without hair: a bald head
bawled = cried or shouted loudly: he bawled at us
balled = made into a ball: balled fists

band = a group of musicians; a strip: a rubber band
banned = forbidden: smoking is banned

bare = uncovered, naked; to uncover: bare feet; bare your soul
bear = to carry or endure; a large animal: bear with me

bard = a poet
barred = blocked, forbidden: barred from entry

baron = a noble; a powerful owner: a media baron
barren = unable to bear crops or young: barren land

base = a bottom or support; morally low: the base of a lamp
bass = the lowest voice or range (rhymes with face); a fish (rhymes with pass)

bazaar = a market or a sale for charity: a church bazaar
bizarre = very strange: a bizarre story

be = to exist; a linking verb: to be or not to be
bee = a stinging insect that makes honey

beach = a sandy or pebbly shore
beech = a tree with smooth gray bark

beat = to strike or defeat; a rhythm: beat the eggs
beet = a root vegetable: sugar beet

beer = an alcoholic drink brewed from malt
bier = a stand for a coffin

bell = a ringing device: church bell
belle = a beautiful woman: the belle of the ball

berry = a small juicy fruit: a ripe berry
bury = to put in the ground; to hide: bury the treasure

berth = a bed on a ship or train; a mooring: give a wide berth
birth = being born: date of birth

billed = charged by an invoice: we were billed twice
build = to construct: build a house

bite = to cut with the teeth; a mouthful
byte = a unit of computer data, usually eight bits
bight = a bend in a coast; a loop in a rope

blew = past of blow: the wind blew
blue = the color of a clear sky: a blue shirt

bloc = a group of nations or parties acting together: a voting bloc
block = a solid piece; to obstruct: a block of wood; block the road

boar = a male pig
bore = to drill; to weary; a dull person: bore a hole
boor = a rude, ill-mannered person

board = a flat piece of wood; a governing body: the board met
bored = weary and uninterested: bored at work

boarder = a lodger: take in boarders
border = an edge or boundary: the border with Canada

bold = brave; heavy type: in bold
bowled = rolled a ball; knocked over: bowled over

bole = the trunk of a tree
bowl = a round dish; to roll a ball
boll = the seed pod of cotton

bolder = more daring: a bolder plan
boulder = a large rock

boos = shouts of disapproval
booze = alcoholic drink (informal)

born = brought into life: born in 1990
borne = carried or endured: costs borne by the buyer

borough = a town or district: a London borough
burrow = a hole dug by an animal; to dig: a rabbit burrow
burro = a small donkey

bow = to bend the body; a knot with loops; the front of a ship
bough = a large branch of a tree
beau = a boyfriend or admirer

boy = a male child
buoy = a floating marker at sea; to keep up: buoyed by the news

brews = makes by brewing: he brews his own beer
bruise = a mark left by a blow: a bruise on the arm

bread = food baked from flour: a loaf of bread
bred = raised or produced: born and bred

bridal = of a bride or a wedding: a bridal gown
bridle = a horse's headgear; to show anger

broach = to raise a subject: broach the topic
brooch = a decorative pin: a silver brooch

brood = young birds of one hatching; to worry: brood over it
brewed = made by brewing: freshly brewed coffee

brows = foreheads or eyebrows: knitted brows
browse = to look through casually: browse the shelves

bruit = to spread a rumor: it was bruited about
brute = a savage person or beast

but = however; except: small but strong
butt = the thick end; a target of jokes: the butt of jokes

buy = to purchase: buy bread
by = near; through the act of: by the door; written by her
bye = goodbye; a free pass to the next round

cache = a hidden store; fast computer memory: a cache of arms
cash = money in coins or notes: pay in cash

callous = unfeeling, cruel: a callous remark
callus = a patch of hard skin

cannon = a large gun
canon = a rule or accepted body of works; a clergyman: the literary canon

canvas = a strong cloth: a canvas bag
canvass = to seek votes or opinions: canvass voters

capital = a chief city; wealth; an upper-case letter: the capital of Peru
capitol = a building where a legislature meets: the state capitol

carat = a unit of weight for gems: a two-carat diamond
caret = a mark (^) showing where to insert text
carrot = an orange root vegetable
karat = a measure of the purity of gold (US): 18-karat gold

carol = a Christmas song
carrel = a private study desk in a library

cast = to throw; the actors in a play; a mold: cast a vote
caste = a hereditary social class: the caste system

ceiling = the top surface of a room; an upper limit: a price ceiling
sealing = closing tightly: sealing the envelope

cell = a small room; the smallest unit of life: a prison cell
sell = to give in return for money: sell a car

cellar = an underground room: a wine cellar
seller = one who sells

cent = a hundredth of a dollar
scent = a smell: the scent of roses
sent = past of send: I sent it

sense = a faculty like sight; good judgment: common sense
cents = hundredths of a dollar: ten cents
scents = smells; perfumes

cereal = grain; a breakfast food made from it
serial = in a series; a story told in parts: serial number

cession = the giving up of land or rights: cession of territory
session = a meeting or period of activity: a court session

chance = luck; a possibility: a good chance
chants = songs or cries repeated over and over

check = a bank order to pay (US); to verify: check the facts
cheque = British spelling of check as a bank payment order

cheap = low in price
cheep = a young bird's chirp

chased = ran after
chaste = pure; abstaining from sex

chews = bites and grinds: he chews gum
choose = to pick (present tense): choose a color
chose = past of choose: she chose red
chosen = past participle of choose: the chosen few

chili = a hot pepper; a spicy stew
chilly = cold
chile = a spelling of chili used in the American Southwest

choir = a group of singers
quire = twenty-four or twenty-five sheets of paper

choral = sung by a choir
coral = a hard sea growth; a pinkish color

chord = musical notes played together; a line across a circle
cord = a thin rope or cable: vocal cords
cored = with the core removed: cored apples

chute = a sloping channel; short for parachute: a laundry chute
shoot = to fire a weapon; a young plant: shoot a film

cite = to quote or refer to: cite a case
sight = vision; something seen: a sight for sore eyes
site = a place or location: a building site

clause = a part of a sentence or of a contract: a penalty clause
claws = sharp nails of an animal

climb = to go up
clime = a climate or region, in poetry

coarse = rough; crude: coarse sand; coarse language
course = a route, a series of lessons, part of a meal: of course

colonel = an army officer's rank
kernel = a seed or core: a kernel of truth

coo = the soft sound of a dove
coup = a sudden seizure of power; a triumph

core = the center: the core issue
corps = an organized body of people: the press corps

council = an elected or advisory body: the city council
counsel = advice; a lawyer; to advise: seek legal counsel

councilor = a member of a council
counselor = an adviser: a school counselor

coward = a person without courage
cowered = crouched in fear

creak = a squeaking sound: the door creaks
creek = a small stream

crewel = wool yarn used for embroidery
cruel = causing pain on purpose

crews = groups of workers: film crews
cruise = a voyage for pleasure; to travel steadily

cue = a signal; a billiard stick: miss your cue
queue = a line of people; to line up

currant = a small dried grape or berry
current = present; a flow of water or electricity: current events

cygnet = a young swan
signet = a small seal, often on a ring

cymbal = a brass plate struck in music
symbol = a sign that stands for something

dam = a barrier holding back water
damn = to condemn; a mild curse

dear = loved; costly: dear friend
deer = an animal with antlers

dense = thick; slow to understand
dents = hollows made by blows

dew = water drops formed at night: morning dew
do = to perform: do your best
due = owed or expected: rent is due; due to rain

die = to stop living; one of a pair of dice
dye = to color; a coloring substance: hair dye

died = stopped living: she died in 1900
dyed = colored: dyed hair

dying = ceasing to live: a dying plant
dyeing = coloring with dye: dyeing fabric

discus = a disc thrown in sport
discuss = to talk about

doe = a female deer or rabbit
dough = flour mixed with water; slang for money

done = finished; past participle of do: the work is done
dun = a dull grayish brown; to demand payment

draft = a first version; cold air; to conscript: a first draft
draught = British spelling of draft in senses such as air or beer

dual = double, twofold: dual controls
duel = a fight between two: fought a duel

ducked = lowered the head quickly
duct = a tube or channel: duct tape

